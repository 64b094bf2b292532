#pragma once

#include "core/OrderedMap.h"
#include "records/economy/PromoRewardGivenInfo.h"
#include "records/economy/TryItemPopupState.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The timers and trial states of the rewarded popups.
class RewardedPopupModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "rewarded_popups.json";

    std::string_view Identifier() const override { return "rewardedPopups"; }
    std::string_view FileName() const override { return FilePath; }

    void ResetTryPopupStates(DateTime nowTime);
    Shared<TryItemPopupState> GetOrCreateTryItemState(std::string_view id);
    void AddTriedItemTo(std::string_view popupId, std::string productId);
    void ResetLastTriedPopupIndex();
    bool HasTriedItemReadyToBuy(std::string_view id) const;
    void ResetOfflineEarningsDate(DateTime nowTime);

    /// A new record is not saved until it is counted in.
    Shared<PromoRewardGivenInfo> GetOrCreatePromoRewardInfo(std::string_view id);
    /// `expirationTime` is the end of the promotion's current occurrence.
    void IncrementPromoRewardsGiven(std::string_view id, DateTime expirationTime);
    void CleanExistingPromos(DateTime now);

    OrderedMap<std::string, Shared<TryItemPopupState>> TryItemPopupStates;
    int LastTriedPopupIndex = -1;          ///< In `TryItemPopups`.
    DateTime LastTimeOfflineEarningsGiven; ///< When offline coins were last given.
    DateTime LastTryItemReset;             ///< The last daily reset of the try-item states.
    OrderedMap<std::string, Shared<PromoRewardGivenInfo>> CrossPromoRewardsGiven; ///< By cross-promotion id.
};

} // namespace VORN::Tarnox
