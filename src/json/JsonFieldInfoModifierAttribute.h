#pragma once

#include "core/Reflect.h"
#include "core/Type.h"

namespace VORN {

struct JsonFieldInfo;

/// Base of the attributes that change how a field is read or written.
struct JsonFieldInfoModifierAttribute : Attribute {
    virtual void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const = 0;
};

} // namespace VORN
