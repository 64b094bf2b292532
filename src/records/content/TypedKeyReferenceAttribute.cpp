/*
 * Marks the part of a field's schema that holds record keys as a reference to another record type.
 */
#include "records/content/TypedKeyReferenceAttribute.h"

#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/JsonSchemaGenerationException.h"

namespace VORN::Tarnox {

void TypedKeyReferenceAttribute::AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const {
    JsonSchema* schema = objectSchema.GetPropertyOrNull(fieldInfo.SerializedName);
    // Nullability is stripped first, so that an optional list or map is treated like a plain one.
    const TypeKind kind = WithoutNullability(*fieldInfo.Field->ValueType).Kind;
    // For a map from names to ids the mark goes on the values, or on the property names with
    // _referenceByKey.
    if (schema && kind == TypeKind::Map)
        schema = _referenceByKey ? &schema->GetOrCreateSchema(JsonSchema::PropertyNamesKey)
                                 : schema->GetAdditionalPropertiesSchema();
    else if (schema && kind == TypeKind::List)
        schema = schema->GetItemsSchemaOrNull();
    // Reached by a field without a property schema and by a container without one for its
    // elements.
    if (!schema)
        throw JsonSchemaGenerationException("No schema to hold the key reference of " + fieldInfo.SerializedName + ".");
    schema->SetVornClassReference(*_referencedType);
}

} // namespace VORN::Tarnox
