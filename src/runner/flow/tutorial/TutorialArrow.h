#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

/// The arrow before the camera that shows which way to swipe.
class TutorialArrow final : public Component {
public:
    /// Degrees from up; -90 is left.
    void ShowArrow(float rotation);

private:
    VORN_REFLECTED;
    Ref<Animator> _animator;
};

} // namespace VORN::Tarnox
