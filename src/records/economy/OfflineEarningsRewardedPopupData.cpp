/*
 * Works out coins for time away and binds the popup's settings to JSON.
 */
#include "records/economy/OfflineEarningsRewardedPopupData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"

namespace VORN::Tarnox {

int OfflineEarningsRewardedPopupData::GetCoinsEarned(int hoursSinceLast) const {
    // Also keeps the division below from dividing by zero.
    if (CoinCooldownHours <= 0)
        return 0;
    // Integer division counts whole steps only: 11 hours at 4 per step and 10 coins each give 20.
    // The product is 64-bit so that it cannot overflow before the clamp.
    const int64_t earnings = int64_t{CoinsPerCooldown} * (hoursSinceLast / CoinCooldownHours);
    return static_cast<int>(std::clamp<int64_t>(earnings, INT32_MIN, MaxEarnings));
}

VORN_REFLECT(OfflineEarningsRewardedPopupData, RewardedPopupData) {
    FIELD(CoinCooldownHours, SerializedAs("coinCooldownHours"), MinimumValueAttribute(1));
    FIELD(CoinsPerCooldown, SerializedAs("coinsPerCooldown"), MinimumValueAttribute(0));
    FIELD(MaxEarnings, SerializedAs("maxEarnings"), MinimumValueAttribute(0));
    FIELD(Multiplier, SerializedAs("multiplier"), MinimumValueAttribute(2));
}

} // namespace VORN::Tarnox
