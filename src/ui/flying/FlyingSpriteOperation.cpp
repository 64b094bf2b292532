/*
 * Runs one batch of icons from the pool and back. `Initialize` spawns them with staggered delays,
 * and the owner must then keep calling `UpdateOperation`, which notices arrivals by polling `Done`
 * and raises the events; `Abandon` cuts this short.
 */
#include "ui/flying/FlyingSpriteOperation.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

void FlyingSpriteOperation::Initialize() {
    // Four icons over 0.4 seconds get delays of 0, 0.1, 0.2 and 0.3, which `SpawnSprite` then
    // varies by up to a tenth.
    for (int i = 0; i < NumSpawns; ++i)
        SpawnSprite(SpawnTime * static_cast<float>(i) / static_cast<float>(NumSpawns));
}

void FlyingSpriteOperation::SpawnSprite(float delay) {
    const Ref<Transform> icon = PoolManager::Spawn(&Template->GetTransform());
    icon->SetParent(RootTransform);
    icon->SetPosition(OutsetWorldPosition);
    _sprites.emplace_back(icon->Owner().GetComponent<FlyingSprite>())
        ->Init(delay * EngineRandom::Range(0.9f, 1.1f), FlightTime, TargetWorldPosition);
    OnSpriteSpawned.Raise(this);
}

void FlyingSpriteOperation::UpdateOperation() {
    // Counts down, so that erasing an icon does not shift those still to be visited.
    for (size_t i = _sprites.size(); i-- > 0;) {
        const Ref<FlyingSprite> sprite = _sprites[i];
        // An icon destroyed elsewhere counts as arrived, so the batch can still complete.
        if (sprite && !sprite->Done)
            continue;
        OnSpriteDespawned.Raise(this);
        _sprites.erase(_sprites.begin() + static_cast<ptrdiff_t>(i));
        if (sprite)
            PoolManager::Despawn(&sprite->GetTransform());
        if (_sprites.empty())
            OnOperationCompleted.Raise(this);
    }
}

void FlyingSpriteOperation::Abandon() {
    for (const Ref<FlyingSprite>& sprite : std::exchange(_sprites, {})) {
        if (!sprite)
            continue;
        // Otherwise the sequence would go on moving an icon that is back in the pool.
        sprite->KillSequence();
        PoolManager::Despawn(&sprite->GetTransform());
    }
}

} // namespace VORN::Tarnox
