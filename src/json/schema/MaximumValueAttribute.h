#pragma once

#include "json/JsonValue.h"
#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

/// An integer or a floating number. On a list or map it bounds the values.
class MaximumValueAttribute : public JsonPropertyValidationAttribute {
public:
    explicit MaximumValueAttribute(JsonValue maximum) : _maximum(std::move(maximum)) {}
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;

private:
    JsonValue _maximum;
};

} // namespace VORN
