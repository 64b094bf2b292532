#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/crew/display/TeleportEffectHelper.h"

#include <optional>

namespace VORN {
class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class MenuCharacter;
class ModelAttachPointType;

/// The warp of a teleporting board as a menu shows it, on the menu board model. There is no lane change: the
/// board's own wired calls (its rider's animation events) start and end each teleport, and the controller times the
/// rest. The menu board initialises it when it shows its effects and cleans it up when it is disabled; a board shown
/// without a rider has no character, and then only its own parts change.
class MenuTeleportEffectController : public Component {
public:
    virtual void Initialize(Ref<MenuCharacter> menuCharacter) { Character = menuCharacter; }
    /// Back to the plain character and board, at once.
    virtual void Cleanup() {}
    virtual void TeleportStart() = 0;
    virtual void TeleportEnd() = 0;

    TeleportEffectState State() const { return _teleportState; }

    Ref<MenuCharacter> Character;

protected:
    void Start() override;
    void Enter(TeleportEffectState state);
    /// Those of the character, when it has them, and of the board.
    void SetRenderersVisible(bool visible) const;
    Ref<Transform> WarpAttachPoint(const ModelAttachPointType* type) const;

    TeleportEffectState _teleportState = TeleportEffectState::None;
    float _timer = 0; ///< Seconds in the current state.
    RendererList _hoverboardRenderers;

private:
    VORN_REFLECTED;

    bool _lookForHoverboardRenderers = false; ///< The first renderer under each sibling is the board's.
};

/// The rider shrinks away in the warp's material, and a warp effect brings it back.
class DefaultMenuTeleportEffectController final : public MenuTeleportEffectController {
public:
    void Cleanup() override;
    void TeleportStart() override;
    void TeleportEnd() override;

private:
    VORN_REFLECTED;

    void Update() override;
    Ref<Transform> RootTransform() const;
    void RestoreMaterials();

    Shared<Material> _teleportFXMaterial;
    Ref<SceneObject> _warpEffectTemplate; ///< Made once, at the first teleport; may be unset.
    Ref<ModelAttachPointType> _warpAttachPoint;
    Vec3 _endModelScale{0};
    float _teleportStartDuration = 0.15f; ///< Seconds of shrinking.
    float _teleportEndDuration = 0.2f;    ///< Seconds of the warp before the rider shows again.

    Ref<SceneObject> _warpEffect;
    Ref<Animator> _warpEffectAnimator;
    std::optional<MaterialList> _hoverboardMaterialsCache;
    Tween _scaleTween;
};

/// Two warp objects of the board's own, one where the rider vanishes and one where it comes back.
class SimpleWarpsMenuTeleportEffectController : public MenuTeleportEffectController {
public:
    void Initialize(Ref<MenuCharacter> menuCharacter) override;
    void Cleanup() override;
    void TeleportStart() override;
    void TeleportEnd() override;

private:
    VORN_REFLECTED;

    void Update() override;
    void PlayNextWarp();
    void ShowRider(bool show) const;

    Ref<SceneObject> _startWarp;
    Ref<SceneObject> _endWarp;
    Ref<ModelAttachPointType> _warpAttachPoint;
    float _teleportEndDuration = 0.2f; ///< Seconds of the end warp before the rider shows again.
    Quat _startWarpRotation;
    Quat _endWarpRotation;
};

/// Moves the board and effect textures on to their next colour band at each teleport.
class ColorChangingMenuTeleportEffectController final : public SimpleWarpsMenuTeleportEffectController {
public:
    void Cleanup() override;
    void TeleportStart() override;

private:
    VORN_REFLECTED;

    void Start() override;

    int _colorCount = 1; ///< Bands in the texture, side by side.
    RendererList _effectRenderers;
    bool _offsetInXAxis = true;
    MaterialList _affectedMaterials;
};

} // namespace VORN::Tarnox
