#pragma once

#include "engine/animation/Tween.h"
#include "runner/powers/boards/TeleportEffectController.h"

#include <initializer_list>
#include <optional>

namespace VORN {
class Animator;
class Material;
} // namespace VORN

namespace VORN::Tarnox {

class CharacterGraphicsController;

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

} // namespace VORN::Tarnox
