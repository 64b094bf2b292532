#pragma once

#include "core/Type.h"
#include "json/schema/JsonSchema.h"

namespace VORN {

struct JsonFieldInfo;

/// Base of the constraints on a field. One that does not fit its field throws JsonSchemaGenerationException.
struct JsonPropertyValidationAttribute : Attribute {
    /// `objectSchema` describes the field's record, and already has a property for each of its fields.
    virtual void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const = 0;

protected:
    /// The schema, or JsonSchemaGenerationException naming `what` when there is none.
    static JsonSchema& Require(JsonSchema* schema, const JsonFieldInfo& field, std::string_view what = "Property");
    /// The field's property when it allows `type`.
    static JsonSchema* FindProperty(JsonSchema& objectSchema, const JsonFieldInfo& field, JsonSchema::Type type);
    static JsonSchema& AnyProperty(JsonSchema& objectSchema, const JsonFieldInfo& field);
    static JsonSchema& ArrayProperty(JsonSchema& objectSchema, const JsonFieldInfo& field);
    static JsonSchema& DictionaryProperty(JsonSchema& objectSchema, const JsonFieldInfo& field);
    /// The schema of a list's or map's values, else that of the field itself.
    static JsonSchema& ValueSchema(JsonSchema& objectSchema, const JsonFieldInfo& field);
};

} // namespace VORN
