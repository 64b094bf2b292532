/*
 * A plain pair of strings, both empty until set.
 */
#pragma once

#include "foundation/logging/Log.h"

namespace VORN::Ads {

struct CustomUserDataProperty {
    std::string Key;
    std::string Value;
};

} // namespace VORN::Ads
