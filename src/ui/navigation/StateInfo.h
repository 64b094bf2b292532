#pragma once

#include "core/Ref.h"

namespace VORN::Tarnox {

/// Base of what a navigation carries to its view. Each screen declares its own in a small header, so that opening
/// the screen does not include it.
struct StateInfo {
    virtual ~StateInfo() = default;
};

} // namespace VORN::Tarnox
