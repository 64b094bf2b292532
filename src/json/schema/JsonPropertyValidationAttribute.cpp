/*
 * Gives the field constraints their way from a field to the part of the schema they change.
 * Properties are looked up by the field's serialized name in the schema of its record, so they
 * must have been added before a constraint runs. Except for FindProperty, each lookup ends in
 * Require, which turns a missing schema into an exception that names the field.
 */
#include "json/schema/JsonPropertyValidationAttribute.h"

#include "core/Format.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/schema/JsonSchema.h"
#include "json/schema/JsonSchemaGenerationException.h"

namespace VORN {

JsonSchema& JsonPropertyValidationAttribute::Require(JsonSchema* schema, const JsonFieldInfo& field,
                                                     std::string_view what) {
    if (!schema) {
        throw JsonSchemaGenerationException(Format("{0} not found: {1}", what, field.SerializedName));
    }
    return *schema;
}

// Null has two causes, a missing property or one that does not allow the type, and callers cannot
// tell them apart. A property without a type keyword allows every type and is returned.
JsonSchema* JsonPropertyValidationAttribute::FindProperty(JsonSchema& objectSchema, const JsonFieldInfo& field,
                                                          JsonSchema::Type type) {
    JsonSchema* property = objectSchema.GetPropertyOrNull(field.SerializedName);
    return property && property->AllowsType(type) ? property : nullptr;
}

JsonSchema& JsonPropertyValidationAttribute::AnyProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(objectSchema.GetPropertyOrNull(field.SerializedName), field);
}

JsonSchema& JsonPropertyValidationAttribute::ArrayProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(FindProperty(objectSchema, field, JsonSchema::Type::Array), field, "Array property");
}

JsonSchema& JsonPropertyValidationAttribute::DictionaryProperty(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    return Require(FindProperty(objectSchema, field, JsonSchema::Type::Object), field, "Dictionary property");
}

JsonSchema& JsonPropertyValidationAttribute::ValueSchema(JsonSchema& objectSchema, const JsonFieldInfo& field) {
    JsonSchema& property = AnyProperty(objectSchema, field);
    // Nullability is stripped first, so that an optional list still leads to its items and not to
    // the property itself.
    switch (WithoutNullability(*field.Field->ValueType).Kind) {
    case TypeKind::List: return Require(property.GetItemsSchemaOrNull(), field, "Items schema");
    // Values that are only allowed or forbidden by a boolean have no schema to constrain, so this
    // throws for them.
    case TypeKind::Map: return Require(property.GetAdditionalPropertiesSchema(), field, "Values schema");
    default: return property;
    }
}

} // namespace VORN
