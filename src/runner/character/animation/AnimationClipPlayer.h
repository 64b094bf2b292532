/*
 * Declares a component that starts a clip by name on the Animation it refers to.
 */
#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animation;
}

namespace VORN::Tarnox {

class AnimationClipPlayer final : public Component {
public:
    void PlayClip(const std::string& name);

private:
    VORN_REFLECTED;

    Ref<Animation> _animation;
};

} // namespace VORN::Tarnox
