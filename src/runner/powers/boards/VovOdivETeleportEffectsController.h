#pragma once

#include "runner/powers/boards/DefaultTeleportEffectController.h"

#include <initializer_list>

namespace VORN::Tarnox {

/// For boards whose renderers have several materials. The model travels with the runner.
class VovOdivETeleportEffectsController final : public DefaultTeleportEffectController {
    void EngageStayBehind() override {}
    void SetupMaterialCache() override;
    void SetupRendererCache() override;
    void ReapplyCachedMaterials() override;
};

} // namespace VORN::Tarnox
