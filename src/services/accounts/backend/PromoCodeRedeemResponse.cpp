/*
 * Adds the rewards of a redeemed code to RestResponse's fields, as "attachments".
 */
#include "services/accounts/backend/PromoCodeRedeemResponse.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoCodeRedeemResponse, RestResponse) {
    FIELD(Attachments, SerializedAs("attachments"));
}

} // namespace VORN::Tarnox
