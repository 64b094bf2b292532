/*
 * Adds the field's serialized name to the required list of the record's schema, not to the field's
 * property.
 */
#include "json/schema/RequiredAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {

void RequiredAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    objectSchema.AddRequired(fieldInfo.SerializedName);
}

} // namespace VORN
