#pragma once

#include "core/Reflect.h"
#include "json/JsonFieldInfoModifierAttribute.h"

namespace VORN {

struct JsonFieldInfo;

/// A text of more than `size` UTF-16 units is cut, with an error logged, or fails the write.
struct SerializedSizeLimit : JsonFieldInfoModifierAttribute {
    explicit SerializedSizeLimit(int size, bool failOnLimit = false) : Size(size), FailOnLimit(failOnLimit) {}
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;

    int Size;
    bool FailOnLimit;
};

} // namespace VORN
