#pragma once

#include "json/JsonFieldInfoModifierAttribute.h"

namespace VORN {

struct JsonFieldInfo;

/// The field's `Shared` records are stored elsewhere in the job; here stands only their JsonKey.
struct JsonSerializeKeyOnly : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
