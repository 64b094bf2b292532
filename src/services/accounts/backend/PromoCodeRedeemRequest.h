#pragma once

#include "services/accounts/backend/RestResponse.h"

namespace VORN::Tarnox {

/// The store a promo code is redeemed for; sent as its number.
enum class PromoCodePlatform { Unknown = 0, Google = 1, IOS = 2 };

struct PromoCodeRedeemRequest {
    /// This build's store.
    static constexpr PromoCodePlatform GetPromoCodePlatform() { return PromoCodePlatform::Google; }

    std::string Code;
    PromoCodePlatform Platform = GetPromoCodePlatform();
    /// The attempt's random id; a repeat with the same one gets the first answer again. Empty sends none.
    std::string Key;
};

} // namespace VORN::Tarnox
