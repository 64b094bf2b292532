#pragma once

#include "json/JsonAttributes.h"
#include "json/JsonValue.h"

// Constraints for a record's JSON schema. They have no effect on reading or writing.

namespace VORN {

class JsonSchema;

/// On a record type: tooling validates its data.
struct ValidatableDataAttribute : Attribute {};
/// On a record type: members that match no field are invalid.
struct FailOnAdditionalPropertiesAttribute : Attribute {};

/// Base of the constraints on a field. One that does not fit its field throws JsonSchemaGenerationException.
struct JsonPropertyValidationAttribute : Attribute {
    /// `objectSchema` describes the field's record, and already has a property for each of its fields.
    virtual void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const = 0;
};

struct RequiredAttribute : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

class ArrayMinItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMinItemsAttribute(int minItems) : _minItems(minItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _minItems;
};

class ArrayMaxItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMaxItemsAttribute(int maxItems) : _maxItems(maxItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _maxItems;
};

class DictionaryMinItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit DictionaryMinItemsAttribute(int minItems) : _minItems(minItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _minItems;
};

class DictionaryMaxItemsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit DictionaryMaxItemsAttribute(int maxItems) : _maxItems(maxItems) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    int _maxItems;
};

/// An integer or a floating number. On a list or map it bounds the values.
class MinimumValueAttribute : public JsonPropertyValidationAttribute {
public:
    explicit MinimumValueAttribute(JsonValue minimum) : _minimum(std::move(minimum)) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    JsonValue _minimum;
};

/// An integer or a floating number. On a list or map it bounds the values.
class MaximumValueAttribute : public JsonPropertyValidationAttribute {
public:
    explicit MaximumValueAttribute(JsonValue maximum) : _maximum(std::move(maximum)) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    JsonValue _maximum;
};

struct HexColorStringAttribute : JsonPropertyValidationAttribute {
    static constexpr std::string_view HexPattern = "^#([0-9a-fA-F]{6})$";

    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

/// Other data may use this field's values as keys of the given type.
class ReferenceableAsAttribute : public JsonPropertyValidationAttribute {
public:
    explicit ReferenceableAsAttribute(const Type& referencedType) : _referencedType(&referencedType) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    const Type* _referencedType;
};

/// Other data may use this map's keys to name its values.
struct ReferenceableDictionaryAttribute : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

/// Limits a text field to the constants in the description of a type. Misuse is logged, not thrown.
struct EnumSchemaFromAttribute : JsonPropertyValidationAttribute {
    explicit EnumSchemaFromAttribute(const Type& enumSchemaProvider) : EnumSchemaProvider(&enumSchemaProvider) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

    const Type* EnumSchemaProvider;
};

namespace EnumSchemaHelper {
/// The type's text constants, then its public static texts.
JsonList GetEnumValues(const Type& provider);
} // namespace EnumSchemaHelper

/// The field is required when another public field of its record, named as in C++, holds `value`.
struct RequiredIfAttribute : JsonPropertyValidationAttribute {
    explicit RequiredIfAttribute(std::string conditionFieldPath, JsonValue value = true)
        : ConditionFieldPath(std::move(conditionFieldPath)), ReferenceValue(std::move(value)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    RequiredIfAttribute(std::string conditionFieldPath, Enum value)
        : RequiredIfAttribute(std::move(conditionFieldPath), static_cast<std::int32_t>(value)) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

    std::string ConditionFieldPath;
    JsonValue ReferenceValue;
};

} // namespace VORN
