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
    Ref<Transform> _turn;                ///< What turns to the swipe; the object itself if unset.
    std::vector<Ref<SceneObject>> _keys; ///< The keys for up, right, down and left; the one for the swipe shows.
};

} // namespace VORN::Tarnox
