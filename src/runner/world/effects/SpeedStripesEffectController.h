#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

/// The streaks that rush past the camera at high speed. They start hidden.
class SpeedStripesEffectController final : public Component {
public:
    static constexpr AnimatorName ParamBool_Active = "Active";

    void Activate(bool active);

private:
    VORN_REFLECTED;

    void OnCreate() override;

    Ref<Animator> _animator; ///< Optional; it gets the flag "Active".
    std::vector<Ref<Renderer>> _renderers;
};

} // namespace VORN::Tarnox
