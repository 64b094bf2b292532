#include "services/accounts/backend/MailClaimResponse.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailClaimResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}

} // namespace VORN::Tarnox
