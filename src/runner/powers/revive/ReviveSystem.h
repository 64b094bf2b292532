#pragma once

#include "core/OrderedMap.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventVariable.h"
#include "records/economy/RewardItemData.h"
#include "records/powers/ReviveData.h"

namespace VORN::Tarnox {

class EntityType;
class MilestoneProvider;

/// The powers that come with the revive by ad which is on offer for one death. Made by
/// `ReviveSystem::CreateActiveBonus`, and shared with the revive screen until the runner is up again.
class BaseActiveReviveBonus {
public:
    explicit BaseActiveReviveBonus(ReviveData reviveData) : _reviveData(std::move(reviveData)) {}
    virtual ~BaseActiveReviveBonus() = default;

    /// Seconds that the revive screen waits while it offers this bonus.
    float ReviveTimeoutOverride() const { return _reviveData.ReviveTimeoutOverride; }
    /// Seconds before the player may close it then.
    float ReviveDelayBeforeInputOverride() const { return _reviveData.ReviveDelayBeforeInputOverride; }

    virtual bool HasBonus() const = 0;
    /// Each ad unlocks one of them. True for that kind even when it holds none.
    virtual bool HasMultipleRewards() const = 0;

private:
    ReviveData _reviveData;
};

/// At most one power, which needs no unlocking.
class ActiveSingleReviveBonus final : public BaseActiveReviveBonus {
public:
    ActiveSingleReviveBonus(ReviveData reviveData, Shared<RewardItemData> bonusData)
        : BaseActiveReviveBonus(std::move(reviveData)), BonusData(std::move(bonusData)) {}

    /// The reward id; empty without one.
    std::string ReviveBonus() const { return BonusData ? BonusData->ID : std::string(); }
    bool HasBonus() const override { return BonusData != nullptr; }
    bool HasMultipleRewards() const override { return false; }

    Shared<RewardItemData> BonusData; ///< May be null.
};

/// Several powers, of which each ad watched unlocks the next.
class ActiveMultipleReviveBonus final : public BaseActiveReviveBonus {
public:
    ActiveMultipleReviveBonus(ReviveData reviveData, RewardList bonusDatas)
        : BaseActiveReviveBonus(std::move(reviveData)), BonusDatas(std::move(bonusDatas)) {}

    bool HasBonus() const override { return !BonusDatas.empty(); }
    bool HasMultipleRewards() const override { return true; }
    /// An index past the end unlocks nothing.
    void UnlockBonus(int index) {
        if (index >= 0 && index < std::ssize(BonusDatas))
            UnlockedBonusDatas.push_back(BonusDatas[index]);
    }

    RewardList BonusDatas;
    RewardList UnlockedBonusDatas; ///< In the order of unlocking; only these are given.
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
    OrderedMap<std::string, Ref<EventChannel>> _bonusIdsToEventChannels;
    Shared<BaseActiveReviveBonus> _activeBonus;
};

} // namespace VORN::Tarnox
