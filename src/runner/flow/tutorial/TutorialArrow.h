#pragma once

#include "engine/scene/Component.h"
#include "foundation/input/GestureInputType.h"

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
    static constexpr const char* HideTrigger = "Hide";

    void OnEnable() override;
    void OnDisable() override;
    /// The player has answered: the arrow goes at once, so that it covers no jump or roll.
    void HandleGesture(GestureInputType gesture);

    Ref<Animator> _animator;
    Ref<Transform> _turn;                ///< What turns to the swipe; the object itself if unset.
    std::vector<Ref<SceneObject>> _keys; ///< The keys for up, right, down and left; the one for the swipe shows.
};

} // namespace VORN::Tarnox
