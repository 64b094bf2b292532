#pragma once

#include "json/JsonFieldInfoModifierAttribute.h"

namespace VORN {

struct JsonFieldInfo;

/// The field is not written while it is null, zero, false, empty text or, with EnumAsString, the member 0.
/// An empty list or map is written; make it a `std::optional` to leave it out.
struct IgnoreIfDefault : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
