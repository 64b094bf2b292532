#pragma once

#include "foundation/common/AssetSystem.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "foundation/signals/IntVariable.h"
#include "runner/powers/pickups/StringsToEventChannels.h"
#include "runner/powers/revive/BaseActiveReviveBonus.h"

namespace VORN::Tarnox {

class EntityType;
class MilestoneProvider;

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
    void OnRevived() { HasRevived = true; }

    /// Removes what is in the way ahead of `position`.
    void ClearArea(Vec3 position) const;

    /// For the death just now; kept until the revive activates it. Without its record or its tables, a bonus of the
    /// configured kind that holds nothing.
    Shared<BaseActiveReviveBonus> CreateActiveBonus();
    const Shared<BaseActiveReviveBonus>& ActiveBonus() const { return _activeBonus; }
    /// Of the bonus on offer; 0 unless it is of the multiple kind.
    int BonusItemsUnlockedByAds() const;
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
    StringsToEventChannels _bonusIdsToEventChannels; ///< For each bonus, the channel that its pickup raises.
    Shared<BaseActiveReviveBonus> _activeBonus;
};

} // namespace VORN::Tarnox
