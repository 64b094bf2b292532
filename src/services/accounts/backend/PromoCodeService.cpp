/*
 * Wraps a code and its attempt key in a request and posts it to "promocode/redeem".
 */
#include "services/accounts/backend/PromoCodeService.h"

#include "content/gamedata/VantorHelperAsync.h"
#include "services/accounts/backend/PromoCodeRedeemRequest.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

Task<PromoCodeRedeemResponse> PromoCodeService::RedeemPromoCode(std::string code, std::string key) const {
    // Platform isn't named here, so it takes its default from GetPromoCodePlatform.
    const PromoCodeRedeemRequest request{.Code = std::move(code), .Key = std::move(key)};
    return CallPost<PromoCodeRedeemResponse>("promocode/redeem", request);
}

} // namespace VORN::Tarnox
