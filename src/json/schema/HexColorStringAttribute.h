/*
 * Restricts a text field to colors of exactly six hexadecimal digits: "#1a2B3c" matches, "#FFF"
 * and "1a2B3c" do not.
 */
#pragma once

#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

struct HexColorStringAttribute : JsonPropertyValidationAttribute {
    static constexpr std::string_view HexPattern = "^#([0-9a-fA-F]{6})$";

    void AddConstraint(JsonSchema& objectSchema, const JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
