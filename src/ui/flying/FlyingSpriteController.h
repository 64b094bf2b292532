#pragma once

#include "ui/flying/FlyingSprite.h"

namespace VORN::Tarnox {

/// What receives flying rewards: which it takes, and where their icons land. A counter's listener implements it, and
/// is registered with the controller for as long as it lives.
class IFlyingSpriteListener {
public:
    /// It receives only while this is active.
    virtual SceneObject& ListenerObject() const = 0;
    virtual bool InterestedInFlyingSpriteIdentifier(const RewardItemData& reward) const = 0;
    /// Null unless it is interested.
    virtual Ref<Transform> GetDestination(const RewardItemData& reward) const = 0;
    /// Called before the icons take off.
    virtual void HandleOperationAdded(FlyingSpriteOperation& operation) = 0;

protected:
    ~IFlyingSpriteListener() = default;
};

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
