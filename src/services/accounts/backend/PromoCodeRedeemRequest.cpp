/*
 * Gives the redeem request's fields their lower-case serialized names, and leaves the key out
 * while it is empty.
 */
#include "services/accounts/backend/PromoCodeRedeemRequest.h"

#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromoCodeRedeemRequest) {
    FIELD(Code, SerializedAs("code"));
    FIELD(Platform, SerializedAs("platform"));
    FIELD(Key, SerializedAs("key"), IgnoreIfDefault());
}

} // namespace VORN::Tarnox
