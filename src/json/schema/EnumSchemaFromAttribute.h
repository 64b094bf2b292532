#pragma once

#include "json/JsonList.h"
#include "json/schema/JsonPropertyValidationAttribute.h"

namespace VORN {

class JsonSchema;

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

} // namespace VORN
