#pragma once

#include "json/JsonValue.h"
#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

/// An integer or a floating number. On a list or map it bounds the values.
class MinimumValueAttribute : public JsonPropertyValidationAttribute {
public:
    explicit MinimumValueAttribute(JsonValue minimum) : _minimum(std::move(minimum)) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    JsonValue _minimum;
};

} // namespace VORN
