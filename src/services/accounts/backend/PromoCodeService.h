#pragma once

#include "services/accounts/backend/AppServiceBase.h"
#include "services/accounts/backend/PromoCodeRedeemResponse.h"

namespace VORN::Tarnox {

class PromoCodeService : public AppServiceBase {
public:
    PromoCodeService() : AppServiceBase("promo_codes") {}
    /// `key` names the attempt: the same key again is answered as it was the first time.
    Task<PromoCodeRedeemResponse> RedeemPromoCode(std::string code, std::string key = {}) const;
};

} // namespace VORN::Tarnox
