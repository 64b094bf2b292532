#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class AnimatorController;
class SkinnedMeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class ThemeConfig;

/// Shows and animates the chaser's two models as one.
class GuardAndDogGraphics final : public Component {
public:
    /// Dresses them for a city; they keep whatever it does not supply.
    void SetVisuals(const ThemeConfig& themeConfig);
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);

    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view parameter, bool value);
    void SetTriggersDelayed(const std::string& trigger, float dogDelay, float guardDelay);

    Transform& GuardTransform() const;
    Transform& DogTransform() const;

private:
    VORN_REFLECTED;

    void OnCreate() override { SetVisible(false); }
    static Routine SetTriggerDelayed(Ref<Animator> animator, std::string trigger, float delay);

    Ref<Animator> _guardAnimator;
    Ref<Animator> _dogAnimator;
    Shared<AnimatorController> _defaultGuardAnimatorController;
    Shared<AnimatorController> _defaultDogAnimatorController;
    Ref<SkinnedMeshRenderer> _guardRenderer;
    Ref<SkinnedMeshRenderer> _dogRenderer;
    std::vector<Ref<SceneObject>> _shadows;
    bool _debug = false;
    bool _isVisible = false;
};

} // namespace VORN::Tarnox
