#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "records/economy/RewardItemData.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>

namespace VORN::Tarnox {

/// What becomes of a mail once it is read.
enum class MailReadStrategy { DeleteAfterRead, KeepUntilExpired, KeepAfterRead };

/// A mail that the game data delivers, from StartTime until EndTime. Its texts may be localization keys.
struct MailBoxEntry {
    std::string ID;
    Shared<RequirementsCollection> ReceiverRequirements; ///< Null for everybody.
    DateTime StartTime;
    DateTime EndTime = DateTime::MaxValue();
    std::string Body;
    std::string Header;
    std::string Link;
    std::string LinkLabel;
    std::string InboxIcon;
    std::string BodyImageUrl;
    std::string BodyImageKey;
    int BodyImageWidth = 0;
    int BodyImageHeight = 0;
    RewardList Attachments;
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
};

/// The game-data section "mailbox".
struct MailBoxData {
    OrderedMap<std::string, Shared<MailBoxEntry>> Entries; ///< By the entry's ID.
};

} // namespace VORN::Tarnox
