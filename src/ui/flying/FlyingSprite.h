#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "records/economy/RewardItemData.h"

namespace VORN {
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// One icon on its way to a counter. It grows at first and fades at the end, on real time.
class FlyingSprite : public Component {
public:
    /// It stays hidden for `delay` seconds.
    void Init(float delay, float flightTime, Vec3 endPosition);
    void KillSequence() { _sequence.Kill(); }

    bool Done = false;

private:
    VORN_REFLECTED;

    Ref<Image> _image;
    float _fadeStartsAt = 0.8f; ///< A share of the flight, like `_scaleUpEndsAt`.
    float _startScale = 0.7f;
    float _scaleUpEndsAt = 0.3f;
    AnimationCurve _speedCurve;
    float _rotationStrength = 60; ///< Degrees.
    Tween _sequence;
};

/// Which icon a reward flies as, and how many of them an amount gives.
struct FlyingSpriteSetup {
    struct FlyingSpriteAmountMapping {
        int MinAmount = 0;
        int NumSprites = 0;
    };

    int SpritesForAmount(int amount) const;

    Ref<FlyingSprite> Sprite; ///< A template.
    Tarnox::RewardType RewardType{};
    std::string RewardId;
    std::vector<FlyingSpriteAmountMapping> AmountMapping; ///< By rising amount.
};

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
