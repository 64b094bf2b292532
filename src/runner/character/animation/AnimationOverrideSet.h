#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Animator;
class AnimatorController;
} // namespace VORN

namespace VORN::Tarnox {

enum class AnimationOverrideMode { None, OverrideController, SetLayerWeight };

/// How a power changes the runner's animations: by another controller, or by a layer.
class AnimationOverrideSet {
public:
    void ApplyOverride(Animator& animator) const { Set(animator, _overrideController, 1); }
    void RemoveOverride(Animator& animator, const Shared<AnimatorController>& defaultController) const {
        Set(animator, defaultController, 0);
    }
    bool IsApplied(const Animator& animator) const;

private:
    VORN_REFLECTED;

    void Set(Animator& animator, const Shared<AnimatorController>& controller, float weight) const;

    AnimationOverrideMode _overrideMode = AnimationOverrideMode::None;
    Shared<AnimatorController> _overrideController;
    int _layerIndex = 0;
};

} // namespace VORN::Tarnox
