#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/crew/display/TeleportEffectHelper.h"

#include <initializer_list>
#include <optional>
#include <span>

namespace VORN {
class Animator;
class Material;
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterGraphicsController;
class CharacterInfo;

/// Hides the runner in one lane and shows it in the next while a teleporting board is ridden. The board's
/// `RunHoverboardEventPropagator` makes it, initialises it and destroys it; between `Initialize` and `Cleanup` it
/// follows the motor's lane changes. Main thread only.
class TeleportEffectController : public Component {
public:
    virtual void Initialize(CharacterInfo& character);
    /// Puts everything back at once; a teleport under way is broken off.
    virtual void Cleanup();

    TeleportEffectState State() const { return _teleportState; }

protected:
    virtual void OnLaneChangingStarted(int direction) = 0;
    virtual void OnLaneChangingFinished() = 0;
    void Enter(TeleportEffectState state);

    Ref<CharacterInfo> _character;
    TeleportEffectState _teleportState = TeleportEffectState::None;
    float _timer = 0; ///< Seconds in the current state.
};

/// The runner shrinks away in its old lane while the warp plays, and pops up whole in the new one once the lane
/// change has taken as long again.
class DefaultTeleportEffectController : public TeleportEffectController {
public:
    static constexpr std::string_view ParamFloat_GameSpeed = "GameSpeed";

    void Initialize(CharacterInfo& character) override;
    void Cleanup() override;

protected:
    void OnLaneChangingStarted(int direction) override;
    void OnLaneChangingFinished() override;
    /// Leaves the model where it is while the runner moves on.
    virtual void EngageStayBehind();
    virtual void SetupMaterialCache();
    virtual void SetupRendererCache();
    virtual void ReapplyCachedMaterials();

    std::optional<RendererList> _hoverboardRenderers;
    std::optional<MaterialList> _hoverboardMaterialsCache;
    Shared<Material> _teleportFXMaterial;

private:
    VORN_REFLECTED;

    void Update() override;
    void EndEffect();
    /// Full size, own materials, and the board's back.
    void RestoreLooks();
    void TweenFXOffset(float seconds);

    Ref<SceneObject> _warpEffectTemplate; ///< Without one, only the model changes.
    float _warpSpeedScale = 0.01f;        ///< The warp's animation speed for each unit of the runner's speed.
    float _warpPlayOffset = -0.01f;       ///< Seconds from the end of the lane change to the warp's start.
    Vec3 _endModelScale{0};               ///< The model's local scale when it has shrunk away.

    Ref<Animator> _warpEffectAnimator;
    float _warpPlayTime = 0;     ///< Seconds into the disappearing when the warp starts.
    float _teleportDuration = 0; ///< Of the lane change under way.
    Tween _scaleTween;
    Tween _offsetTween;
    Ref<CharacterGraphicsController> _characterGraphics;
};

/// For boards whose renderers have several materials. The model travels with the runner.
class VovOdivETeleportEffectsController final : public DefaultTeleportEffectController {
    void EngageStayBehind() override {}
    void SetupMaterialCache() override;
    void SetupRendererCache() override;
    void ReapplyCachedMaterials() override;
};

/// An animation of its own stands in for the runner, who is hidden until a short while after it has played once.
class AnimatedTeleportEffectController : public TeleportEffectController {
public:
    void Initialize(CharacterInfo& character) override;
    void Cleanup() override;

protected:
    void OnLaneChangingStarted(int direction) override;
    void OnLaneChangingFinished() override {}

    RendererList _hoverboardRenderers;

private:
    VORN_REFLECTED;

    void Update() override;
    void LateUpdate() override;
    void EndEffect();
    void ShowRunner(bool show) const;

    Ref<Animator> _animator;
    float _gameSpeedMultiplier = 0.1f;   ///< The animation's "GameSpeed" for each unit of the runner's speed.
    bool _reparentToCharacter = true;    ///< Else it stays where the scene put it.
    Vec3 _positionOffset{0};             ///< Metres from where the lane change started.
    Ref<Transform> _endEffect;           ///< Kept at the runner's height while hidden; may be null.
    float _minAnimationWaitTime = 0.05f; ///< Seconds before the animation can count as played.
    float _endTime = 0.2f;               ///< Seconds hidden after the animation.
    Vec3 _startPos;                      ///< The runner's world position when the lane change started.
};

/// Each teleport moves the board and effect textures on to another of their colour bands, which lie side by side.
class ColorChangingTeleportEffectController final : public AnimatedTeleportEffectController {
public:
    void Initialize(CharacterInfo& character) override;
    /// The next offset for `current`, given a draw from [0, colour count): never the band shown now.
    static float NextBandOffset(int colorCount, float current, int draw);

private:
    VORN_REFLECTED;

    void OnLaneChangingStarted(int direction) override;

    int _colorCount = 1; ///< Bands in the texture, side by side. With fewer than 2 there is no other to go to.
    RendererList _effectRenderers;
    bool _offsetInXAxis = true;
    MaterialList _affectedMaterials;
};

} // namespace VORN::Tarnox
