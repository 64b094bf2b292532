#pragma once

#include "core/Type.h"

namespace VORN {

struct AssetSafeDeleteAttribute : Attribute {
    bool IsEnabled = true;
};

} // namespace VORN
