#pragma once

#include "records/menus/Mail.h"
#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

/// Opens the mail popup on one mail.
struct MailboxNavigationStateInfo : StateInfo {
    Shared<Mail> Mail;
};

} // namespace VORN::Tarnox
