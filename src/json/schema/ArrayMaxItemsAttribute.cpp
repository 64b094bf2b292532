/*
 * Writes the upper limit on an array's length into the field's property; ArrayProperty throws when
 * no array is allowed there.
 */
#include "json/schema/ArrayMaxItemsAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void ArrayMaxItemsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ArrayProperty(objectSchema, fieldInfo).SetMaxItems(_maxItems);
}

} // namespace VORN
