#pragma once

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

/// On a reward's id: it must name something of the reward's type.
struct RewardIDValidator : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN::Tarnox
