#pragma once

#include "foundation/common/CacheBehavior.h"

namespace VORN {
class Material;
class MeshRenderer;
} // namespace VORN

namespace VORN::Tarnox {

class ModelAttachPointType;
class ModelAttachPoints;

/// A blob under a character. It lies on the surface below, and grows and pales as the character rises from it.
class ShadowEffectController final : public CacheBehavior {
public:
    static constexpr float AnimationTolerance = 36;  ///< The squared height at which it starts to change,
    static constexpr float SquaredJumpHeight = 1000; ///< and that over which it does.
    static constexpr float MinShadowSize = 1;
    static constexpr float MaxShadowSize = 1.75f;
    static constexpr float MinShadowAlpha = 0.4f;
    static constexpr float MaxShadowAlpha = 1;
    static constexpr float ShadowTrackOffset = 0.6f; ///< Clears the rails.

    void SetVisible(bool visible) { Owner().SetActive(visible); }
    void ToggleShadow() { SetVisible(!Owner().ActiveSelf()); }
    void EnableExtraOffset(bool enable) { _shadowOffset = enable ? ShadowTrackOffset : 0; }
    /// Uses a copy of it.
    void SetShadowMaterial(const Material& material);

    Ref<Transform> CharacterCenter;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
    void LieOnSurface();

    Ref<MeshRenderer> _renderer;
    bool _raycastShadowPositioning = false; ///< Otherwise it stays on its parent's level, as in menus.
    Shared<Material> _material;
    Color _materialColor;
    float _shadowOffset = 0;
};

/// The shadow under a character, in menus and runs alike; the run's effects controller adds the rest. Showing what is
/// shown, or hiding what is not, does nothing.
class CharacterShadowEffectsController : public Component {
public:
    Transform& ShowShadow();
    void HideShadow();
    /// Null until it was first shown.
    Ref<Transform> CurrentShadow() const { return _shadowEffect; }

    Ref<ModelAttachPoints> CharacterAttachPoints;

protected:
    /// The point of the model that the shadow follows.
    virtual const ModelAttachPointType* ShadowReferenceCenterPoint() const = 0;

    Ref<ShadowEffectController> _shadowController;

private:
    VORN_REFLECTED;

    Ref<Transform> _shadowEffect;
};

} // namespace VORN::Tarnox
