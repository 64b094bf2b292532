#pragma once

#include <string>

namespace VORN::Tarnox {

struct Mail;

struct MailRequest {
    /// The request that names `mail`.
    static MailRequest From(const Mail& mail);

    std::string ID;
};

} // namespace VORN::Tarnox
