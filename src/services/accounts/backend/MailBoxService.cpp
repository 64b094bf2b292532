/*
 * Sends the mail calls through the base class's CallGet and CallPost, and prepares fetched mails
 * before the caller sees them.
 */
#include "services/accounts/backend/MailBoxService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "records/AppManagers.h"
#include "records/menus/Mail.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<MailResponse> MailBoxService::GetMail() const {
    MailResponse response = co_await CallGet<MailResponse>("mail");
    // A failed answer, or one without a mailbox, goes back as it came.
    if (response.IsSuccess && response.Mailbox) {
        // Null entries have to go first, because the loop below dereferences each mail.
        std::erase(*response.Mailbox, nullptr);
        const std::string openLabel = AppManagers::Localization().GetOrDefault("ui.common.open", "Open");
        for (const Shared<Mail>& mail : *response.Mailbox)
            mail->Process(openLabel);
    }
    co_return response;
}

Task<BaseResponse> MailBoxService::ReadMail(const MailRequest& data) const {
    return CallPost<BaseResponse>("mail/read", data);
}

Task<MailClaimResponse> MailBoxService::ClaimMail(const MailRequest& data) const {
    return CallPost<MailClaimResponse>("mail/claim", data);
}

} // namespace VORN::Tarnox
