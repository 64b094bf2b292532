#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN::Tarnox {

// Schema rules that tie one field of a record to another. Only data tooling applies them.

/// On a product's items: only a bundle holds several, and their type must suit the product's.
struct ProductItemsValidator : JsonPropertyValidationAttribute {
    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN::Tarnox
