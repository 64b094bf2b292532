/*
 * Plays a clip by name on the wired Animation, which must be assigned because it is used without a
 * test.
 */
#include "runner/character/animation/AnimationClipPlayer.h"

#include "engine/animation/Animation.h"

namespace VORN::Tarnox {

void AnimationClipPlayer::PlayClip(const std::string& name) {
    _animation->Play(name);
}

VORN_REFLECT(AnimationClipPlayer, Component) {
    FIELD(_animation);
    METHOD(PlayClip);
}

} // namespace VORN::Tarnox
