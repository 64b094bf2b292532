/*
 * Carries one switch as an attribute, on unless set otherwise.
 */
#pragma once

#include "core/Attributed.h"

namespace VORN {

struct AssetSafeDeleteAttribute : Attribute {
    bool IsEnabled = true;
};

} // namespace VORN
