#pragma once

#include "core/Reflect.h"
#include "json/JsonFieldInfoModifierAttribute.h"

namespace VORN {

struct JsonFieldInfo;

/// The field identifies its record: two records of one type with the same key fail the job.
struct JsonKey : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

} // namespace VORN
