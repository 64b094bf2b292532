#pragma once

#include "core/Type.h"

namespace VORN {

struct AssetUniqueNameAttribute : Attribute {
    bool IsEnabled = true;
};

} // namespace VORN
