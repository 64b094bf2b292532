#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/ImageReference.h"
#include "records/menus/MailActor.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// Where a mail comes from.
enum class MailSourceType { Local, Remote };

/// What becomes of a mail once it is read.
enum class MailReadStrategy { DeleteAfterRead, KeepUntilExpired, KeepAfterRead };

/// One mail of the mail box, from the mail service or from the game data. Its texts may be text keys. Shared by the
/// manager's list and the screens that show it; main thread only.
struct Mail {
    bool HasAttachments() const { return !Attachments.empty(); }
    bool HasLink() const { return !Link.empty() && !LinkLabel.empty(); }
    bool HasImageReferences() const { return BodyImageReference || HeaderImageReference; }
    bool HasExpiration() const { return Expires != DateTime::MaxValue(); }
    void MarkAsRead();
    /// Takes the link and the picture out of the body's tags. A label-less link gets `defaultLinkLabel`; a
    /// picture tag that cannot be read is dropped, leaving no picture.
    void Process(std::string_view defaultLinkLabel);

    std::string ID; ///< The key of read and claim requests, and of the local read state.
    DateTime Sent;
    DateTime Expires = DateTime::MaxValue(); ///< The maximum for never.
    Shared<MailActor> Sender;
    Shared<MailActor> Receiver;
    std::string Header;
    std::string Body;
    std::string Link;
    std::string LinkLabel;
    RewardList Attachments;
    Shared<ImageReference> HeaderImageReference;
    Shared<ImageReference> BodyImageReference;
    Tarnox::MailSourceType MailSourceType = MailSourceType::Remote;
    std::string InboxIcon; ///< An image asset id; empty for the default.
    MailReadStrategy ReadStrategy = MailReadStrategy::DeleteAfterRead;
    Event<> OnChanged; ///< When it is marked read.
    bool IsRead = false;
};

} // namespace VORN::Tarnox
