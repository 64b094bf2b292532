/*
 * Marks the schema of a map's keys, not of the map itself, with the value type; throws when the
 * property or its names schema is missing.
 */
#include "json/schema/ReferenceableDictionaryAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void ReferenceableDictionaryAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    Require(AnyProperty(objectSchema, fieldInfo).GetPropertyNamesSchema(), fieldInfo, "Property names schema")
        .SetVornReferenceable(*fieldInfo.ValueType);
}

} // namespace VORN
