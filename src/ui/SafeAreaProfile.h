#pragma once

#include "core/Math.h"

#include <string>

namespace VORN::Tarnox {

struct SafeAreaProfile {
    std::string Model; ///< A part of the device's model name, in its exact case.
    Rect PortraitSafeArea;
    Rect PortraitUpsideDownSafeArea;
};

} // namespace VORN::Tarnox
