#pragma once

#include "ui/flying/FlyingSprite.h"
#include "ui/flying/FlyingSpriteOperation.h"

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

} // namespace VORN::Tarnox
