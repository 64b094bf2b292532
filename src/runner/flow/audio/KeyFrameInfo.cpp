/*
 * Lists for reflection the enumerators and fields of a keyframe's sound, except MutedOnLayers,
 * which is filled in later.
 */
#include "runner/flow/audio/KeyFrameInfo.h"

#include "engine/animation/Animator.h"

namespace VORN::Tarnox {

VORN_ENUM(AnimationCallback, PlayKeyframeAnimation, PlayJump);
VORN_ENUM(AudioDurationType, OneShot, LoopStart, LoopStop);
VORN_REFLECT(KeyFrameInfo) {
    FIELDS(Keyframe, Audio, Callback, DurationType);
}

} // namespace VORN::Tarnox
