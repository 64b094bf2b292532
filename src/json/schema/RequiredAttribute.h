/*
 * A constraint without settings: its presence on a field is the whole instruction.
 */
#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

struct RequiredAttribute : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
