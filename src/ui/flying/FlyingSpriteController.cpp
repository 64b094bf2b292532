/*
 * Turns a reward into a flight operation and drives it until its icons are gone.
 * `TriggerFlyingSprite` pairs an interested, active listener with the setup for the reward's type
 * and id, measures the path and starts the operation; `Update` then polls it and drops it when
 * finished. An operation does not remember its listener, so `UnregisterListener` asks the
 * remaining ones whether the reward still interests them.
 */
#include "ui/flying/FlyingSpriteController.h"

#include "ui/UIHelper.h"
#include "ui/flying/IFlyingSpriteListener.h"

namespace VORN::Tarnox {

void FlyingSpriteController::UnregisterListener(const IFlyingSpriteListener* listener) {
    // Dead references go too, since the check below dereferences what is left.
    std::erase_if(_listeners, [&](const auto& each) { return !each || each.Get() == listener; });
    for (const Shared<FlyingSpriteOperation>& operation : _operations) {
        const auto waitsForIt = [&](const auto& each) {
            return each->InterestedInFlyingSpriteIdentifier(operation->RewardItem);
        };
        // An abandoned operation holds no icons, so the next `Update` erases it; erasing it here
        // would disturb the loop.
        if (std::ranges::none_of(_listeners, waitsForIt))
            operation->Abandon();
    }
}

void FlyingSpriteController::TriggerFlyingSprite(const RewardItemData& reward, const Transform& startPosition) {
    constexpr float SpawnSeconds = 0.4f;
    constexpr float SecondsAcrossTheScreen = 1.2f;

    const auto listener = std::ranges::find_if(_listeners, [&](const Ref<IFlyingSpriteListener>& each) {
        return each->InterestedInFlyingSpriteIdentifier(reward) && each->ListenerObject().ActiveInHierarchy();
    });
    const auto setup = std::ranges::find_if(_setups, [&](const FlyingSpriteSetup& each) {
        return each.RewardType == reward.Type && each.RewardId == reward.ID;
    });
    if (listener == _listeners.end() || setup == _setups.end() || setup->SpritesForAmount(reward.Value) <= 0)
        return;

    // Both ends take the controller's own depth, so the flight stays in its plane whatever z the
    // start or the counter has.
    const float depth = GetTransform().Position().z;
    const Vec2 outset = startPosition.Position(), target = (*listener)->GetDestination(reward)->Position();
    const float screenDiagonal = glm::length(UIExtensions::GetWorldRect(GetRectTransform()).Size());
    const auto operation = _operations.emplace_back(New<FlyingSpriteOperation>());
    operation->OutsetWorldPosition = {outset, depth};
    operation->TargetWorldPosition = {target, depth};
    operation->RootTransform = &GetTransform();
    // A path of half the screen's diagonal takes 0.5 * 1.2 = 0.6 seconds.
    operation->FlightTime = glm::distance(outset, target) * SecondsAcrossTheScreen / screenDiagonal;
    operation->SpawnTime = SpawnSeconds;
    operation->NumSpawns = setup->SpritesForAmount(reward.Value);
    operation->Template = setup->Sprite;
    operation->RewardItem = reward;
    operation->CurrencyAmount = reward.Value;
    (*listener)->HandleOperationAdded(*operation);
    // Comes last, so that the listener can hook the events before the first `OnSpriteSpawned`.
    operation->Initialize();
}

void FlyingSpriteController::Update() {
    // Goes by index, since a handler may trigger another flight and so make the vector reallocate.
    for (size_t i = _operations.size(); i-- > 0;)
        _operations[i]->UpdateOperation();
    std::erase_if(_operations, [](const auto& operation) { return !operation->IsActive(); });
}

VORN_REFLECT(FlyingSpriteController, Component) {
    FIELD(_setups);
}

} // namespace VORN::Tarnox
