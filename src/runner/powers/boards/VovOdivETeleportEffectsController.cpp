/*
 * Covers a board's renderers with the teleport material and later gives them back their own sets
 * of materials, with particle systems left out.
 */
#include "runner/powers/boards/VovOdivETeleportEffectsController.h"

#include "core/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace VORN::Tarnox {

void VovOdivETeleportEffectsController::SetupRendererCache() {
    DefaultTeleportEffectController::SetupRendererCache();
    // The optional list is dereferenced here, so the base call has to have filled it first.
    std::erase_if(*_hoverboardRenderers,
                  [](const Ref<Renderer>& renderer) { return renderer->GetComponent<ParticleSystem>() != nullptr; });
}

void VovOdivETeleportEffectsController::SetupMaterialCache() {
    _hoverboardMaterialsCache =
        TeleportEffectHelper::AssignMaterialToAllMultiMaterials(*_hoverboardRenderers, _teleportFXMaterial);
}

// Either cache may still be unset here; the helper then gets a null pointer in its place.
void VovOdivETeleportEffectsController::ReapplyCachedMaterials() {
    TeleportEffectHelper::AssignMultiMaterials(_hoverboardRenderers ? &*_hoverboardRenderers : nullptr,
                                               _hoverboardMaterialsCache ? &*_hoverboardMaterialsCache : nullptr);
}

VORN_REFLECT(VovOdivETeleportEffectsController, DefaultTeleportEffectController) {}

} // namespace VORN::Tarnox
