#pragma once

#include "core/OrderedMap.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "meta/economy/data/RewardItemData.h"
#include "runner/powers/data/ReviveData.h"

namespace VORN::Tarnox {

class EntityType;
class MilestoneProvider;

/// The powers that come with the revive by ad which is on offer for one death.
struct ActiveReviveBonus {
    bool HasBonus() const { return !BonusDatas.empty(); }
    void UnlockBonus(int index) {
        if (index < std::ssize(BonusDatas))
            UnlockedBonusDatas.push_back(BonusDatas[index]);
    }

    ReviveData Timing;
    bool HasMultipleRewards = false; ///< Each ad unlocks one; otherwise there is at most one, which needs no unlocking.
    RewardList BonusDatas;
    RewardList UnlockedBonusDatas;
};

/// What reviving costs and gives within one run, and the clearing of the track for it.
class ReviveSystem final : public AssetSystem {
public:
    /// Before each run.
    void Reset();

    int ReviveCost() const { return _currentReviveCost->Value(); }
    /// In keys, for a death after that many seconds. A short run's price stays, and later ones grow from it.
    int GetReviveCost(float runTime);
    void OnRevivedWithCurrency();
    void OnRevivedWithAd();

    /// Removes what is in the way ahead of `position`.
    void ClearArea(Vec3 position) const;

    Shared<ActiveReviveBonus> CreateActiveBonus();
    /// Of the bonus on offer; 0 unless it is of the multiple kind.
    int BonusItemsUnlockedByAds() const {
        return _activeBonus && _activeBonus->HasMultipleRewards ? std::ssize(_activeBonus->UnlockedBonusDatas) : 0;
    }
    /// Gives what the bonus has unlocked, exactly as pickups would, and drops it.
    void ActivateReviveBonus();

    void SelectReviveHint();
    bool HasMilestoneHint() const { return CurrentMilestoneProvider != nullptr; }

    Shared<MilestoneProvider> CurrentMilestoneProvider;
    bool HasRevived = false;

private:
    VORN_REFLECTED;
    void IncreaseCost();
    bool IsAboveGateEntity(Vec3 position) const;

    int _cleanupDistance = 250; ///< At the run's starting speed.
    Ref<IntVariable> _currentReviveCost;
    Ref<IntVariable> _reviveWithAdsCount;
    Ref<EntityType> _gateEntityType;
    OrderedMap<std::string, Ref<EventChannel>> _bonusIdsToEventChannels;
    Shared<ActiveReviveBonus> _activeBonus;
};

} // namespace VORN::Tarnox
