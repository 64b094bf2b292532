/*
 * Holds the fetched mails; no value means that no list was set.
 */
#pragma once

#include "core/Ref.h"
#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

struct Mail;

struct MailResponse : RestResponse {
    std::optional<std::vector<Shared<Mail>>> Mailbox;
};

} // namespace VORN::Tarnox
