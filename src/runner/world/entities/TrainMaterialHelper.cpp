/*
 * Swaps the materials of the renderers below it for copies and sets the displacement on these
 * copies only. Until the copies are made, Displace changes nothing.
 */
#include "runner/world/entities/TrainMaterialHelper.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "runner/world/ShaderConstants.h"

#include <algorithm>

namespace VORN::Tarnox {

void TrainMaterialHelper::CacheMaterials() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        for (Shared<Material>& material : renderer->Materials) {
            // Renderers that share a material get the same copy, since the cache is keyed by the
            // original's id.
            Shared<Material> copy = GetCachedMaterial(material->InstanceId());
            if (!copy) {
                copy = material->Clone();
                copy->SetName("[CACHED]" + material->Name());
                ++copy->Queue;
                _materialCache.emplace_back(material->InstanceId(), copy);
            }
            // Comes last, because the lines above still read the original's name and id through
            // this slot.
            material = copy;
        }
    }
}

void TrainMaterialHelper::Displace(float position) {
    for (const auto& [id, material] : _materialCache) {
        material->SetFloat(ShaderConstants::_Displacement, position);
    }
}

Shared<Material> TrainMaterialHelper::GetCachedMaterial(int id) const {
    const auto found = std::ranges::find(_materialCache, id, &std::pair<int, Shared<Material>>::first);
    return found != _materialCache.end() ? found->second : nullptr;
}

VORN_REFLECT(TrainMaterialHelper, Component) {}

} // namespace VORN::Tarnox
