#pragma once

#include <string>

namespace VORN::Tarnox {

struct StoreProfileRequest {
    std::string Profile; ///< The whole cloud document.
    int Version = 0;     ///< Of its format.
};

} // namespace VORN::Tarnox
