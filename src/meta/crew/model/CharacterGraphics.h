#pragma once

#include "meta/crew/animation/CharacterAnimationEventType.h"
#include "meta/crew/animation/ICharacterAnimationEventListener.h"
#include "meta/crew/model/CharacterOutfitVisuals.h"
#include "meta/crew/model/ModelAttachPoints.h"
#include "meta/crew/model/TextureSetObject.h"
#include <array>
#include <optional>
#include <vector>

namespace VORN {

class Material;
class SkinnedMeshRenderer;
class Texture;
} // namespace VORN

namespace VORN::Tarnox {

class BlendShapeListener;
class CharacterBlinkController;
class CharacterEyeFocusController;
class CharacterEyesConfig;
class ICharacterAnimationProp;

enum class OutfitVisualMode { Run, Menu, Idle };

/// A character model, in a run or a menu. It stays while outfits dress it in their meshes and props, and it relays its
/// animator's events.
class CharacterGraphics final : public Component, public ICharacterAnimationEventListener {
public:
    Ref<VORN::Animator> Animator() const { return _animator; }
    Ref<ModelAttachPoints> AttachPoints() const { return _attachPoints; }
    Ref<CharacterBlinkController> BlinkController() const { return _blinkController; }
    Ref<CharacterEyeFocusController> EyeFocusController() const { return _eyeFocusController; }
    Ref<Transform> BlendShapeControlTransform() const { return _blendShapeControlTransform; }
    Ref<Transform> EyeControlSwitchTransform() const { return _eyeControlSwitchTransform; }
    int RendererLayer() const;

    // Looks.
    /// Also removes the props.
    void ApplyVisuals(const CharacterOutfitVisuals& visuals);
    void SetMaterials(const Shared<Material>& material);
    void ResetMaterials();
    void SetRenderersEnabled(bool enabled);
    /// Shared materials are copied first, so no other model changes.
    TextureSetObject SetTexture(const Shared<Texture>& texture, CharacterGraphicsRendererFlag flags);
    void RestoreTexture(const TextureSetObject& set);

    // Animation.
    int OutfitIndex() const { return _outfitIndex; }
    void SetOutfitIndex(int index);
    /// Null means the model's own controller.
    void UseRunAnimations(const Shared<AnimatorController>& controller = nullptr);
    void UseMenuAnimations(const Shared<AnimatorController>& controller = nullptr);
    /// Null is ignored.
    void ApplyAnimatorController(const Shared<AnimatorController>& controller);
    /// Listens to the animator's event behaviours; needed after each change of controller.
    void InitializeAnimator();
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType) override;
    void PauseAnimator() { _animator->Speed = 0; }
    void UnpauseAnimator() { _animator->Speed = 1; }

    // Props.
    /// Replaces the props. Gives every object spawned, inactive ones too; none without a template, or with one that
    /// is no prop.
    std::optional<std::vector<Ref<SceneObject>>> AddProps(SceneObject* propsTemplate);
    void RefreshProps();
    void Cleanup();

    // Eyes.
    /// Null means the default.
    void ConfigureEyes(const CharacterEyesConfig* config);
    void AssignEyeFocusPoint(Transform* focusPoint);
    void EnableEyeAnimations();
    void DisableEyeAnimations();

    Event<Ref<CharacterAnimationEventType>> OnAnimationEventTriggered;
    Event<Shared<AnimatorController>> OnAnimatorControllerChanged;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;
    std::array<Ref<SkinnedMeshRenderer>, 5> Renderers() const {
        return {_mainRenderer, _headRenderer, _outfitRenderer, _sneakersRenderer, _jumpersRenderer};
    }

    Ref<VORN::Animator> _animator;
    Ref<SkinnedMeshRenderer> _mainRenderer;
    Ref<SkinnedMeshRenderer> _headRenderer;
    Ref<SkinnedMeshRenderer> _outfitRenderer;
    Ref<SkinnedMeshRenderer> _sneakersRenderer;
    Ref<SkinnedMeshRenderer> _jumpersRenderer;
    Shared<AnimatorController> _menuAnimatorController;
    Shared<AnimatorController> _runAnimatorController;
    Ref<ModelAttachPoints> _attachPoints;
    Ref<Transform> _blendShapeControlTransform;
    Ref<Transform> _eyeControlSwitchTransform; ///< A clip raises it to take the eyes over.
    Ref<BlendShapeListener> _headBlendShapeListener;
    Ref<CharacterBlinkController> _blinkController;
    Ref<CharacterEyeFocusController> _eyeFocusController;
    Ref<CharacterEyesConfig> _defaultEyeConfig;
    OutfitVisualMode _visualMode = OutfitVisualMode::Run; ///< A note for authors.

    Shared<Material> _sneakersMaterial;
    Shared<Material> _jumpersMaterial;
    Shared<Material> _outfitMaterial;
    int _outfitIndex = 0;
    Ref<ICharacterAnimationProp> _currentProps;
};

} // namespace VORN::Tarnox
