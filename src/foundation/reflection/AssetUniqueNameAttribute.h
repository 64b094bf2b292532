/*
 * Attaches a single flag to described data; it starts out true.
 */
#pragma once

#include "core/Attributed.h"

namespace VORN {

struct AssetUniqueNameAttribute : Attribute {
    bool IsEnabled = true;
};

} // namespace VORN
