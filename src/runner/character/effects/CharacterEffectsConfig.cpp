/*
 * Registers the effect templates and the ring delay for reflection; a field added to the class has
 * to be named here as well to be reflected.
 */
#include "runner/character/effects/CharacterEffectsConfig.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/character/effects/DizzyStarsEffectsController.h"
#include "runner/character/effects/JetpackEffectsController.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterEffectsConfig, DataAsset) {
    FIELDS(ShadowReferenceCenterPoint, JetpackCloud, JetpackPuff, PogostickCloud, HoverboardCrashEffect, CoinPickupFX);
    FIELDS(PowerupPickupFX, DizzyStarsFX, BushLeavesFX, RollDirtFX, GrindFX, MysteryPowerupFX);
    FIELDS(ScoreBoosterFx, ScoreBoosterMaxFx, ScoreBoosterFxDelay);
}

} // namespace VORN::Tarnox
