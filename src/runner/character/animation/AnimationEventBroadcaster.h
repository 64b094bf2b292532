/*
 * Relays the sound index that an animation passes in to whoever listens to
 * SendPlayKeyframeAnimation.
 */
#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/animation/AnimationSelectors.h"

namespace VORN::Tarnox {

class AnimationEventBroadcaster final : public Component {
public:
    void PlayKeyframeAnimation(int soundIndex) { SendPlayKeyframeAnimation.Raise(soundIndex); }

    Event<int> SendPlayKeyframeAnimation;
};

} // namespace VORN::Tarnox
