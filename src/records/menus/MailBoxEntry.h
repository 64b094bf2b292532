#pragma once

#include "core/DateTime.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "records/requirements/RequirementsCollection.h"

#include <string>

namespace VORN::Tarnox {

/// A mail that the game data delivers, from StartTime until EndTime. Its texts may be localization keys.
struct MailBoxEntry {
    std::string ID; ///< Required; unique, and the key under which it is kept as read.
    Shared<RequirementsCollection> ReceiverRequirements; ///< Null for everybody.
    DateTime StartTime;                                  ///< Required; an ISO 8601 time from which it is delivered.
    DateTime EndTime = DateTime::MaxValue();             ///< An ISO 8601 time; absent for never.
    std::string Body;                                    ///< The text, or a text key.
    std::string Header;                                  ///< The title, or a text key.
    std::string Link;                                    ///< An address that the mail opens; empty for none.
    std::string LinkLabel;                               ///< The link button's text, or a text key.
    std::string InboxIcon;                               ///< An image asset id for the inbox row.
    std::string BodyImageUrl;                            ///< An image address; empty for none.
    std::string BodyImageKey;                            ///< An image asset id; empty for none.
    int BodyImageWidth = 0;                              ///< In pixels.
    int BodyImageHeight = 0;                             ///< In pixels.
    RewardList Attachments;                              ///< Given when the mail is read; empty for none.
    /// What becomes of it once read; an unknown name reads as DeleteAfterRead.
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
};

} // namespace VORN::Tarnox
