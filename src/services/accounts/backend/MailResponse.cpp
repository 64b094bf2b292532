#include "services/accounts/backend/MailResponse.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailResponse, RestResponse) {
    FIELD(Mailbox, SerializedAs("mail"));
}

} // namespace VORN::Tarnox
