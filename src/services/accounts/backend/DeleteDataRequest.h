#pragma once

#include <optional>
#include <string>

namespace VORN::Tarnox {

struct DeleteDataRequest {
    std::optional<std::string> Idfa;
    std::string Gaid;
};

} // namespace VORN::Tarnox
