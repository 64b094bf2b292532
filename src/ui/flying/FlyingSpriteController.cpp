#include "ui/flying/FlyingSpriteController.h"

#include "meta/store/currency/CurrencyWidgets.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

const FlyingSpriteIdentifierAndDestination* FlyingSpriteListener::Find(const RewardItemData& reward) const {
    const std::span destinations = GetAllDestinations();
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
    if (const Ref<CurrencyCounter> counter = CounterOf(operation->RewardItem))
        counter->IncreaseTarget(operation->LeftoverAmount());
}

void FlyingSpriteListener::Start() {
    UIManager::Instance()->FlyingSprite->RegisterListener(this);
}

void FlyingSpriteListener::OnDestroy() {
    if (UIManager::IsInstantiated() && UIManager::Instance()->FlyingSprite)
        UIManager::Instance()->FlyingSprite->UnregisterListener(this);
}

void FlyingSpriteController::UnregisterListener(const FlyingSpriteListener* listener) {
    std::erase_if(_listeners, [&](const auto& each) { return !each || each.Get() == listener; });
    for (const Shared<FlyingSpriteOperation>& operation : _operations) {
        const auto waitsForIt = [&](const auto& each) {
            return each->InterestedInFlyingSpriteIdentifier(operation->RewardItem);
        };
        if (std::ranges::none_of(_listeners, waitsForIt))
            operation->Abandon();
    }
}

void FlyingSpriteController::TriggerFlyingSprite(const RewardItemData& reward, const Transform& startPosition) {
    constexpr float SpawnSeconds = 0.4f;
    constexpr float SecondsAcrossTheScreen = 1.2f;

    const auto listener = std::ranges::find_if(_listeners, [&](const Ref<FlyingSpriteListener>& each) {
        return each->InterestedInFlyingSpriteIdentifier(reward) && each->Owner().ActiveInHierarchy();
    });
    const auto setup = std::ranges::find_if(_setups, [&](const FlyingSpriteSetup& each) {
        return each.RewardType == reward.Type && each.RewardId == reward.ID;
    });
    if (listener == _listeners.end() || setup == _setups.end() || setup->SpritesForAmount(reward.Value) <= 0)
        return;

    const float depth = GetTransform().Position().z;
    const Vec2 outset = startPosition.Position(), target = (*listener)->GetDestination(reward)->Position();
    const float screenDiagonal = glm::length(UIExtensions::GetWorldRect(GetRectTransform()).Size());
    const auto operation = _operations.emplace_back(New<FlyingSpriteOperation>());
    operation->OutsetWorldPosition = {outset, depth};
    operation->TargetWorldPosition = {target, depth};
    operation->RootTransform = &GetTransform();
    operation->FlightTime = glm::distance(outset, target) * SecondsAcrossTheScreen / screenDiagonal;
    operation->SpawnTime = SpawnSeconds;
    operation->NumSpawns = setup->SpritesForAmount(reward.Value);
    operation->Template = setup->Sprite;
    operation->RewardItem = reward;
    operation->CurrencyAmount = reward.Value;
    (*listener)->HandleOperationAdded(*operation);
    operation->Initialize();
}

void FlyingSpriteController::Update() {
    for (size_t i = _operations.size(); i-- > 0;)
        _operations[i]->UpdateOperation();
    std::erase_if(_operations, [](const auto& operation) { return !operation->IsActive(); });
}

VORN_REFLECT(FlyingSpriteIdentifierAndDestination) {
    FIELDS(RewardType, RewardID, CurrencyCounter, Root);
}
VORN_REFLECT(FlyingSpriteListener, Component) {
    FIELD(_destinations);
}
VORN_REFLECT(FlyingSpriteController, Component) {
    FIELD(_setups);
}

} // namespace VORN::Tarnox
