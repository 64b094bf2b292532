#pragma once

#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "runner/flow/audio/AudioClipInfo.h"

namespace VORN::Tarnox {

enum class AnimationCallback { PlayKeyframeAnimation, PlayJump };
enum class AudioDurationType { OneShot, LoopStart, LoopStop };

struct KeyFrameInfo {
    int Keyframe = 0; ///< At 30 frames a second, as the clips are made.
    Ref<AudioClipInfo> Audio;
    AnimationCallback Callback = AnimationCallback::PlayKeyframeAnimation;
    AudioDurationType DurationType = AudioDurationType::OneShot;
    /// Those of its clip's sounds, copied in when the events are written.
    std::vector<CharacterAnimatorConstants::Layer> MutedOnLayers;
};

} // namespace VORN::Tarnox
