#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

/// Other data may use this map's keys to name its values.
struct ReferenceableDictionaryAttribute : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
