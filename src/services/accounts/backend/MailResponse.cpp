/*
 * Serializes the Mailbox member under the different name "mail".
 */
#include "services/accounts/backend/MailResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailResponse, RestResponse) {
    FIELD(Mailbox, SerializedAs("mail"));
}

} // namespace VORN::Tarnox
