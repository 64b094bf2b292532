/*
 * Fills a mock resolver with two canned answers, one for fetching the mailbox and one for
 * claiming. Both use one helper for the attachments, so the mail shows the same 100 coins that the
 * claim returns. The base class matches requests to these factories and delivers what they make.
 */
#include "services/accounts/backend/MockMailBoxServiceResolver.h"

#include "foundation/settings/Settings.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailResponse.h"

namespace VORN::Tarnox {

MockMailBoxServiceResolver::MockMailBoxServiceResolver(std::string id, Log logger,
                                                       Shared<Platform::HttpClient> httpClient)
    : MockRequestResolver(std::move(id), std::move(logger), std::move(httpClient)) {
    // Makes new reward objects for each answer, so a change to one doesn't show up in the next.
    const auto attachments = [] { return RewardList{New<RewardItemData>(RewardType::Currency, "Coins", 100)}; };
    RegisterResolver<MailResponse>(Platform::HttpMethod::Get, "mail", [attachments] {
        auto mail = New<Mail>();
        mail->ID = "test_mail";
        mail->Header = "Test header";
        mail->Body = "Test body";
        mail->Attachments = attachments();
        MailResponse response;
        response.IsSuccess = true, response.StatusCode = InternalHttpStatusCode::OK;
        response.Mailbox = std::vector{mail};
        return response;
    });
    // Keyed by the last path segment, so a POST of "mail/claim" ends up here.
    RegisterResolver<MailClaimResponse>(Platform::HttpMethod::Post, "claim", [attachments] {
        MailClaimResponse response;
        response.IsSuccess = true, response.StatusCode = InternalHttpStatusCode::OK;
        response.Attachments = attachments();
        return response;
    });
}

} // namespace VORN::Tarnox
