/*
 * Writes the lower bound into the schema that ValueSchema picks: the elements' for a collection,
 * else the field's.
 */
#include "json/schema/MinimumValueAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void MinimumValueAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ValueSchema(objectSchema, fieldInfo).SetMinimum(_minimum);
}

} // namespace VORN
