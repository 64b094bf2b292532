#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "meta/crew/display/SimpleWarpsMenuTeleportEffectController.h"
#include "meta/crew/display/TeleportEffectHelper.h"

namespace VORN::Tarnox {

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
