#include "services/accounts/backend/PromoCodeRedeemRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoCodeRedeemRequest) {
    FIELD(Code, SerializedAs("code"));
    FIELD(Platform, SerializedAs("platform"));
    FIELD(Key, SerializedAs("key"));
}

} // namespace VORN::Tarnox
