/*
 * Marks the field's own property schema with the type whose keys the field supplies; a missing
 * property throws.
 */
#include "json/schema/ReferenceableAsAttribute.h"

#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"

namespace VORN {
void ReferenceableAsAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    AnyProperty(objectSchema, fieldInfo).SetVornReferenceable(*_referencedType);
}

} // namespace VORN
