#pragma once

#include "core/Task.h"

#include <string>

namespace VORN::Tarnox {

// TODO(support-info): what support needs to know of the player and the device.
struct CustomerSupportUserInfo {
    static Task<std::string> Build() { co_return std::string(); }
    static Task<std::string> GetQueryParametersString() { co_return std::string(); }
};

} // namespace VORN::Tarnox
