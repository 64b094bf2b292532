/*
 * Writes the upper bound into the schema that ValueSchema picks: the elements' for a collection,
 * else the field's.
 */
#include "json/schema/MaximumValueAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void MaximumValueAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    ValueSchema(objectSchema, fieldInfo).SetMaximum(_maximum);
}

} // namespace VORN
