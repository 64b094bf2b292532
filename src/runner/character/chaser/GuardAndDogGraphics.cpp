/*
 * Dresses, shows and animates two models, guard and dog, so that callers can treat them as one.
 * Meshes, material and controllers come from the theme, while triggers and bools go to both
 * animators, at once or after a separate delay for each. An animator that is null is skipped when
 * parameters are set, but the renderers and the transform getters need their references.
 */
#include "runner/character/chaser/GuardAndDogGraphics.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN::Tarnox {
namespace {

// A null mesh or material leaves the renderer as it is, so a piece set by an earlier theme stays
// until another theme supplies its own.
void Dress(SkinnedMeshRenderer& renderer, const Shared<Mesh>& mesh, const Shared<Material>& material) {
    if (mesh) {
        renderer.SharedMesh = mesh;
    }
    if (material) {
        renderer.SetSharedMaterial(material);
    }
}

// Unlike the meshes, a missing override brings back the default controller, so one theme's
// override does not outlast it.
void SetAnimatorOverride(Animator* animator, const Shared<AnimatorController>& defaultController,
                         const Shared<AnimatorController>& controllerOverride) {
    if (animator) {
        animator->SetController(controllerOverride ? controllerOverride : defaultController);
    }
}

} // namespace

void GuardAndDogGraphics::SetVisuals(const ThemeConfig& themeConfig) {
    Dress(*_guardRenderer, themeConfig.GuardMesh, themeConfig.GuardAndDogMaterial);
    Dress(*_dogRenderer, themeConfig.DogMesh, themeConfig.GuardAndDogMaterial);
    SetAnimatorOverride(_guardAnimator, _defaultGuardAnimatorController, themeConfig.GuardAnimatorControllerOverride);
    SetAnimatorOverride(_dogAnimator, _defaultDogAnimatorController, themeConfig.DogAnimatorControllerOverride);
}

// Models are hidden through their renderers and shadows by deactivating their objects. The
// animators are not touched here.
void GuardAndDogGraphics::SetVisible(bool visible) {
    _isVisible = visible;
    _guardRenderer->SetEnabled(visible);
    _dogRenderer->SetEnabled(visible);
    for (const Ref<SceneObject>& shadow : _shadows) {
        shadow->SetActive(visible);
    }
}

void GuardAndDogGraphics::SetTrigger(std::string_view trigger) {
    if (_debug) {
        EngineLog::Info(Format("Set trigger {0}", trigger));
    }
    for (Animator* animator : {_guardAnimator, _dogAnimator}) {
        if (animator) {
            animator->SetTrigger(trigger);
        }
    }
}

void GuardAndDogGraphics::SetBool(std::string_view parameter, bool value) {
    if (_debug) {
        EngineLog::Info(Format("Set bool {0} {1}", parameter, value));
    }
    for (Animator* animator : {_guardAnimator, _dogAnimator}) {
        if (animator) {
            animator->SetBool(parameter, value);
        }
    }
}

// The two waits run side by side: with delays of 0.2 for the dog and 0.8 for the guard, the guard
// reacts 0.6 seconds after the dog.
void GuardAndDogGraphics::SetTriggersDelayed(const std::string& trigger, float dogDelay, float guardDelay) {
    if (_debug) {
        EngineLog::Info(Format("Set trigger delayed {0} {1} {2}", trigger, dogDelay, guardDelay));
    }
    StartRoutine(SetTriggerDelayed(_dogAnimator, trigger, dogDelay));
    StartRoutine(SetTriggerDelayed(_guardAnimator, trigger, guardDelay));
}

// Takes its arguments by value because the routine outlives the call that started it; a reference
// to the caller's string could dangle. The animator is tested after the wait, when it is about to
// be used.
Routine GuardAndDogGraphics::SetTriggerDelayed(Ref<Animator> animator, std::string trigger, float delay) {
    co_await WaitSeconds{delay};
    if (animator) {
        animator->SetTrigger(trigger);
    }
}

Transform& GuardAndDogGraphics::GuardTransform() const {
    return _guardAnimator->GetTransform();
}

Transform& GuardAndDogGraphics::DogTransform() const {
    return _dogAnimator->GetTransform();
}

VORN_REFLECT(GuardAndDogGraphics, Component) {
    FIELDS(_guardAnimator, _dogAnimator, _defaultGuardAnimatorController, _defaultDogAnimatorController, _guardRenderer,
           _dogRenderer, _shadows, _debug);
}

} // namespace VORN::Tarnox
