#include "services/accounts/backend/PromoCodeRedeemResponse.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoCodeRedeemResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}

} // namespace VORN::Tarnox
