#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/crew/display/MenuTeleportEffectController.h"
#include "meta/crew/display/TeleportEffectHelper.h"

namespace VORN::Tarnox {

class MenuCharacter;
class ModelAttachPointType;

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

} // namespace VORN::Tarnox
