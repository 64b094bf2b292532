#pragma once

#include "ui/flying/FlyingSprite.h"
#include "ui/flying/FlyingSpriteOperation.h"
#include "ui/flying/FlyingSpriteSetup.h"
#include "ui/flying/IFlyingSpriteListener.h"

namespace VORN::Tarnox {

/// Flies a claimed reward's icons to its counter, as `UIManager::FlyingSprite`. They fly in its rectangle, which
/// fills the screen.
class FlyingSpriteController : public Component {
public:
    void Initialize(std::vector<FlyingSpriteSetup> setups) { _setups = std::move(setups); }
    void RegisterListener(Ref<IFlyingSpriteListener> listener) { _listeners.push_back(listener); }
    /// Also drops the flights that nobody waits for any more.
    void UnregisterListener(const IFlyingSpriteListener* listener);
    /// Does nothing without an active listener for the reward, or without icons for its amount.
    void TriggerFlyingSprite(const RewardItemData& reward, const Transform& startPosition);

private:
    VORN_REFLECTED;

    void Update() override;

    std::vector<FlyingSpriteSetup> _setups;
    std::vector<Ref<IFlyingSpriteListener>> _listeners;
    std::vector<Shared<FlyingSpriteOperation>> _operations;
};

} // namespace VORN::Tarnox
