#pragma once

#include "json/JsonValue.h"
#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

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
