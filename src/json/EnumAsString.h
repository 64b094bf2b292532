#pragma once

#include "json/JsonFieldInfoModifierAttribute.h"

namespace VORN {

struct JsonFieldInfo;

/// Enumerations in this field, also as list items or map keys, are written by name. Reading always takes both forms.
struct EnumAsString : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
