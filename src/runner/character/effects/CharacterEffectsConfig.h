/*
 * Holds the effect templates and settings that the effects controller reads when it spawns,
 * instantiates or times an effect.
 */
#pragma once

#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN {
class Animator;
class ParticleSystem;
} // namespace VORN

namespace VORN::Tarnox {

class BushCollisionEffectController;
class DizzyStarsEffectsController;
class JetpackEffectsController;
class PogostickEffectsController;
class RollDirtEffectController;

/// The templates of the character's effects.
class CharacterEffectsConfig final : public DataAsset {
public:
    Ref<ModelAttachPointType> ShadowReferenceCenterPoint;
    Ref<JetpackEffectsController> JetpackCloud;
    Ref<SceneObject> JetpackPuff; ///< Must despawn itself.
    Ref<PogostickEffectsController> PogostickCloud;
    Ref<ParticleSystem> HoverboardCrashEffect;
    // The run setup instantiates this and the powerup effect once each, outside the pool.
    Ref<SceneObject> CoinPickupFX;
    Ref<SceneObject> PowerupPickupFX;
    Ref<DizzyStarsEffectsController> DizzyStarsFX;
    Ref<BushCollisionEffectController> BushLeavesFX;
    Ref<RollDirtEffectController> RollDirtFX;
    Ref<SceneObject> GrindFX;
    Ref<ParticleSystem> MysteryPowerupFX;
    Ref<Animator> ScoreBoosterFx;
    Ref<ParticleSystem> ScoreBoosterMaxFx;
    // Multiplied by the ring's index: at 0.1 the three rings start after 0, 0.1 and 0.2 seconds.
    float ScoreBoosterFxDelay = 0.1f; ///< Seconds between rings.
};

} // namespace VORN::Tarnox
