#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/RewardItemData.h"
#include "ui/flying/FlyingSprite.h"

namespace VORN::Tarnox {

/// The flight of one reward's icons.
class FlyingSpriteOperation : public Trackable {
public:
    /// Spawns all icons, each with its delay.
    void Initialize();
    void SpawnSprite(float delay);
    /// Takes back the icons that have arrived.
    void UpdateOperation();
    /// Takes back all icons, and tells nobody.
    void Abandon();

    bool IsActive() const { return !_sprites.empty(); }
    int AmountPerSpawn() const { return std::max(1, CurrencyAmount / NumSpawns); }
    /// Negative when there are more icons than the amount.
    int LeftoverAmount() const { return CurrencyAmount - AmountPerSpawn() * NumSpawns; }

    Vec3 OutsetWorldPosition;
    Vec3 TargetWorldPosition;
    Ref<Transform> RootTransform;
    float FlightTime = 0;
    float SpawnTime = 0; ///< Seconds over which the icons leave.
    int NumSpawns = 1;
    Ref<FlyingSprite> Template;
    RewardItemData RewardItem;
    int CurrencyAmount = 0;

    Event<Ref<FlyingSpriteOperation>> OnSpriteSpawned, OnSpriteDespawned, OnOperationCompleted;

private:
    std::vector<Ref<FlyingSprite>> _sprites;
};

} // namespace VORN::Tarnox
