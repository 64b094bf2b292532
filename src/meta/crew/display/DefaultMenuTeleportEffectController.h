#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "meta/crew/display/TeleportEffectHelper.h"

namespace VORN {

class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class ModelAttachPointType;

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

} // namespace VORN::Tarnox
