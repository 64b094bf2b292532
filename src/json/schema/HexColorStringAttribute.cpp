/*
 * Puts the hexadecimal color pattern on a text field's property, and throws when that property is
 * absent or allows no string.
 */
#include "json/schema/HexColorStringAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void HexColorStringAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    Require(FindProperty(objectSchema, fieldInfo, JsonSchema::Type::String), fieldInfo, "Color string")
        .SetPattern(HexPattern);
}

} // namespace VORN
