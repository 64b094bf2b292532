#include "ui/flying/FlyingSprite.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

void FlyingSprite::Init(float delay, float flightTime, Vec3 endPosition) {
    Done = false;
    KillSequence();
    Owner().SetActive(false);
    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(_startScale));
    _image->SetAlpha(1);

    const auto setAlpha = [this](float alpha) { _image->SetAlpha(alpha); };
    _sequence = Tween::Sequence(*this)
                    .AppendDelay(delay)
                    .AppendCallback([this] { Owner().SetActive(true); })
                    .Append(Tween::Move(transform, endPosition, flightTime).SetEase(_speedCurve))
                    .Join(Tween::ShakeRotation(transform, Axis::Forward * _rotationStrength, flightTime))
                    .Insert(delay, Tween::Scale(transform, Vec3(1), _scaleUpEndsAt * flightTime))
                    .Insert(delay + _fadeStartsAt * flightTime,
                            Tween::Value(*this, 1.0f, 0.0f, (1 - _fadeStartsAt) * flightTime, setAlpha))
                    .OnComplete([this] { Done = true; })
                    .SetUnscaled();
}

int FlyingSpriteSetup::SpritesForAmount(int amount) const {
    int sprites = 0;
    for (const FlyingSpriteAmountMapping& mapping : AmountMapping) {
        if (mapping.MinAmount > amount)
            break;
        sprites = mapping.NumSprites;
    }
    return sprites;
}

void FlyingSpriteOperation::Initialize() {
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
    for (size_t i = _sprites.size(); i-- > 0;) {
        const Ref<FlyingSprite> sprite = _sprites[i];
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
        sprite->KillSequence();
        PoolManager::Despawn(&sprite->GetTransform());
    }
}

VORN_REFLECT(FlyingSprite, Component) {
    FIELDS(_image, _fadeStartsAt, _startScale, _scaleUpEndsAt, _speedCurve, _rotationStrength);
}
VORN_REFLECT(FlyingSpriteSetup::FlyingSpriteAmountMapping) {
    FIELDS(MinAmount, NumSprites);
}
VORN_REFLECT(FlyingSpriteSetup) {
    FIELDS(Sprite, RewardType, RewardId, AmountMapping);
}

} // namespace VORN::Tarnox
