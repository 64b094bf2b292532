/*
 * Offers fetching, reading and claiming of mail as tasks over the service named "mailbox". Reading
 * and claiming both take a MailRequest, which names the mail by its ID.
 */
#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/MailClaimResponse.h"
#include "services/accounts/backend/MailRequest.h"
#include "services/accounts/backend/MailResponse.h"

namespace VORN::Tarnox {

class MailBoxService : public AppServiceBase {
public:
    MailBoxService() : AppServiceBase("mailbox") {}
    /// The mails come processed.
    Task<MailResponse> GetMail() const;
    Task<BaseResponse> ReadMail(const MailRequest& data) const;
    Task<MailClaimResponse> ClaimMail(const MailRequest& data) const;
};

} // namespace VORN::Tarnox
