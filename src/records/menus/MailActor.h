/*
 * One end of a mail, which Mail holds as its sender or receiver.
 */
#pragma once

#include <string>

namespace VORN::Tarnox {

struct MailActor {
    std::string UID;
    std::string Name;
};

} // namespace VORN::Tarnox
