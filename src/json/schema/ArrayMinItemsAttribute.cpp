/*
 * Writes the lower limit on an array's length into the field's property; ArrayProperty throws when
 * no array is allowed there.
 */
#include "json/schema/ArrayMinItemsAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void ArrayMinItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ArrayProperty(objectSchema, fieldInfo).SetMinItems(_minItems);
}

} // namespace VORN
