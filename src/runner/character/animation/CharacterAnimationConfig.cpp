/*
 * Registers the runner's animation settings for reflection: the timing, layer and train values
 * first, then one override set per power, then the channels in enabled and disabled pairs.
 */
#include "runner/character/animation/CharacterAnimationConfig.h"

#include "runner/world/chunks/Block.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterAnimationConfig, DataAsset) {
    FIELDS(StartTransitionDuration, GuardCatchLayer, CatchLayerWeightSmoothTime, TrainConfig);
    FIELDS(SuperSneakersOverride, PogostickOverride, JetpackOverride, HoverboardOverride);
    FIELDS(MagnetEnabled, MagnetDisabled, PogostickEnabled, PogostickDisabled);
    FIELDS(SuperSneakersEnabled, SuperSneakersDisabled, HoverboardEnabled, HoverboardDisabled);
}

} // namespace VORN::Tarnox
