/*
 * Adds the claimed attachments to RestResponse's fields, serialized as "attachments".
 */
#include "services/accounts/backend/MailClaimResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailClaimResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}

} // namespace VORN::Tarnox
