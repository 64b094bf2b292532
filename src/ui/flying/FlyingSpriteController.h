#pragma once

#include "ui/flying/FlyingSprite.h"

namespace VORN::Tarnox {

class CurrencyCounter;

/// Where one kind of reward lands.
struct FlyingSpriteIdentifierAndDestination {
    bool Matches(const RewardItemData& reward) const { return reward.Type == RewardType && reward.ID == RewardID; }

    Tarnox::RewardType RewardType{};
    std::string RewardID;
    Ref<Tarnox::CurrencyCounter> CurrencyCounter; ///< May be unset.
    Ref<Transform> Root;
};

/// Receives flying rewards from its start to its destruction, and counts each icon into its counter.
class FlyingSpriteListener : public Component {
public:
    virtual std::span<const FlyingSpriteIdentifierAndDestination> GetAllDestinations() const { return _destinations; }
    virtual bool InterestedInFlyingSpriteIdentifier(const RewardItemData& reward) const { return Find(reward); }
    /// Null unless it is interested.
    virtual Ref<Transform> GetDestination(const RewardItemData& reward) const;
    virtual void HandleOperationAdded(FlyingSpriteOperation& operation);

protected:
    virtual void HandleOperationCompleted(Ref<FlyingSpriteOperation> operation);
    void Start() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    const FlyingSpriteIdentifierAndDestination* Find(const RewardItemData& reward) const;
    Ref<CurrencyCounter> CounterOf(const RewardItemData& reward) const;
    void HandleSpriteArrived(Ref<FlyingSpriteOperation> operation);

    std::vector<FlyingSpriteIdentifierAndDestination> _destinations;
};

/// Flies a claimed reward's icons to its counter, as `UIManager::FlyingSprite`. They fly in its rectangle, which
/// fills the screen.
class FlyingSpriteController : public Component {
public:
    void Initialize(std::vector<FlyingSpriteSetup> setups) { _setups = std::move(setups); }
    void RegisterListener(Ref<FlyingSpriteListener> listener) { _listeners.push_back(listener); }
    /// Also drops the flights that nobody waits for any more.
    void UnregisterListener(const FlyingSpriteListener* listener);
    /// Does nothing without an active listener for the reward, or without icons for its amount.
    void TriggerFlyingSprite(const RewardItemData& reward, const Transform& startPosition);

private:
    VORN_REFLECTED;

    void Update() override;

    std::vector<FlyingSpriteSetup> _setups;
    std::vector<Ref<FlyingSpriteListener>> _listeners;
    std::vector<Shared<FlyingSpriteOperation>> _operations;
};

} // namespace VORN::Tarnox
