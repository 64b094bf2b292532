#pragma once

#include <string>

namespace VORN::Tarnox {

struct MailRequest {
    std::string ID;
};

} // namespace VORN::Tarnox
