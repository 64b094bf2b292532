/*
 * Steers flying reward icons to their landing place and feeds the counter found there. When an
 * operation is added, the matching counter is locked and the listener subscribes to it. Each
 * despawned sprite then adds its share to the counter, and completion adds what is left over.
 * Destinations are looked up again from the reward at each step, so no counter is kept between
 * events.
 */
#include "meta/economy/currency/FlyingSpriteListener.h"

#include "meta/economy/currency/CurrencyCounter.h"
#include "meta/economy/currency/FlyingSpriteIdentifierAndDestination.h"
#include "ui/UIManager.h"
#include "ui/flying/FlyingSpriteController.h"

namespace VORN::Tarnox {

const FlyingSpriteIdentifierAndDestination* FlyingSpriteListener::Find(const RewardItemData& reward) const {
    const std::span destinations = GetAllDestinations();
    // The first match wins, so a later entry with the same type and ID is never reached.
    const auto found = std::ranges::find_if(destinations, [&](const auto& each) { return each.Matches(reward); });
    return found == destinations.end() ? nullptr : &*found;
}

Ref<Transform> FlyingSpriteListener::GetDestination(const RewardItemData& reward) const {
    const auto* destination = Find(reward);
    return destination ? destination->Root : nullptr;
}

Ref<CurrencyCounter> FlyingSpriteListener::CounterOf(const RewardItemData& reward) const {
    const auto* destination = Find(reward);
    return destination ? destination->CurrencyCounter : nullptr;
}

void FlyingSpriteListener::HandleOperationAdded(FlyingSpriteOperation& operation) {
    if (!InterestedInFlyingSpriteIdentifier(operation.RewardItem))
        return;
    // Locked before any sprite lands, so that a wallet update can't show the whole reward early. A
    // destination without a counter still subscribes, and its arrivals then do nothing.
    if (const Ref<CurrencyCounter> counter = CounterOf(operation.RewardItem))
        counter->SetState(CurrencyCounterState::Locked);
    operation.OnSpriteDespawned.Add(this, &FlyingSpriteListener::HandleSpriteArrived);
    operation.OnOperationCompleted.Add(this, &FlyingSpriteListener::HandleOperationCompleted);
}

void FlyingSpriteListener::HandleSpriteArrived(Ref<FlyingSpriteOperation> operation) {
    if (const Ref<CurrencyCounter> counter = CounterOf(operation->RewardItem)) {
        counter->IncreaseTarget(operation->AmountPerSpawn());
        counter->BounceIcon();
    }
}

void FlyingSpriteListener::HandleOperationCompleted(Ref<FlyingSpriteOperation> operation) {
    // Adds the part of the reward that the single sprites did not carry.
    if (const Ref<CurrencyCounter> counter = CounterOf(operation->RewardItem))
        counter->IncreaseTarget(operation->LeftoverAmount());
}

void FlyingSpriteListener::Start() {
    UIManager::Instance()->FlyingSprite->RegisterListener(this);
}

void FlyingSpriteListener::OnDestroy() {
    // The manager, or its sprite controller, may already be gone when a scene is torn down.
    if (UIManager::IsInstantiated() && UIManager::Instance()->FlyingSprite)
        UIManager::Instance()->FlyingSprite->UnregisterListener(this);
}
VORN_REFLECT(FlyingSpriteListener, Component) {
    FIELD(_destinations);
}

} // namespace VORN::Tarnox
