/*
 * Declares a scene component that maps rewards to landing places and reacts as their icons arrive.
 * The public queries and the event handlers share one lookup over GetAllDestinations, so a
 * subclass changes them all by overriding that one method.
 */
#pragma once

#include "meta/economy/currency/FlyingSpriteIdentifierAndDestination.h"
#include "ui/flying/IFlyingSpriteListener.h"

namespace VORN::Tarnox {

class CurrencyCounter;

/// Receives flying rewards from its start to its destruction, and counts each icon into its counter.
class FlyingSpriteListener : public Component, public IFlyingSpriteListener {
public:
    // Find returns a pointer into this span, so an override must return storage that outlives the
    // call, not a local container.
    virtual std::span<const FlyingSpriteIdentifierAndDestination> GetAllDestinations() const { return _destinations; }
    SceneObject& ListenerObject() const override { return Owner(); }
    // A null result from Find converts to false.
    bool InterestedInFlyingSpriteIdentifier(const RewardItemData& reward) const override { return Find(reward); }
    Ref<Transform> GetDestination(const RewardItemData& reward) const override;
    void HandleOperationAdded(FlyingSpriteOperation& operation) override;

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

} // namespace VORN::Tarnox
