#pragma once

#include "core/OrderedMap.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/MailBoxEntry.h"

#include <string>

namespace VORN::Tarnox {

/// The game-data section "mailbox".
struct MailBoxData {
    OrderedMap<std::string, Shared<MailBoxEntry>> Entries; ///< Required. By the entry's ID.
};

} // namespace VORN::Tarnox
