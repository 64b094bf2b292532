#pragma once

#include "runner/character/animation/AnimationOverrideSet.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

class BlockConfig;

/// The settings of the runner's animation, and the channels on which powers announce themselves to it.
class CharacterAnimationConfig final : public DataAsset {
public:
    float StartTransitionDuration = 0; ///< Seconds from "RunStart" until the motor starts.
    int GuardCatchLayer = 1;
    float CatchLayerWeightSmoothTime = 0.2f;

    AnimationOverrideSet SuperSneakersOverride;
    AnimationOverrideSet PogostickOverride;
    AnimationOverrideSet JetpackOverride;
    AnimationOverrideSet HoverboardOverride;

    Ref<BlockConfig> TrainConfig; ///< Landing on a block of this kind is landing on a train.

    Ref<EventChannel> MagnetEnabled;
    Ref<EventChannel> MagnetDisabled;
    Ref<EventChannel> PogostickEnabled;
    Ref<EventChannel> PogostickDisabled;
    Ref<EventChannel> SuperSneakersEnabled;
    Ref<EventChannel> SuperSneakersDisabled;
    Ref<EventChannel> HoverboardEnabled;
    Ref<EventChannel> HoverboardDisabled;
};

} // namespace VORN::Tarnox
