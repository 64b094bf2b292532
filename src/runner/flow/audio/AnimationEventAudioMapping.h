/*
 * Pairs an animation event type with the sound that it plays.
 */
#pragma once

#include "runner/flow/audio/AudioClipInfo.h"

namespace VORN::Tarnox {

class CharacterAnimationEventType;

struct AnimationEventAudioMapping {
    Ref<CharacterAnimationEventType> Key;
    Ref<AudioClipInfo> Value;
};

} // namespace VORN::Tarnox
