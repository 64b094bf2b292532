/*
 * Swaps renderer materials for a warp and restores them from flat lists. The assigning functions
 * return what they replaced, and the restoring ones rely on getting the renderers in the same
 * order. OwnMaterials is separate: it gathers materials that can be changed without affecting
 * other renderers.
 */
#include "meta/crew/display/TeleportEffectHelper.h"

#include "core/EngineLog.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

// Logs one error at most: missing materials are reported only if the renderers are there.
bool CheckArrays(const RendererList* renderers, const MaterialList* materials) {
    if (!renderers)
        EngineLog::Error("TeleportEffectHelper : Errors assigning materials. Renderers are null.");
    else if (!materials)
        EngineLog::Error("TeleportEffectHelper : Errors assigning materials. Materials are null.");
    return renderers && materials;
}

} // namespace

MaterialList TeleportEffectHelper::AssignMaterialToAll(std::span<const Ref<Renderer>> renderers,
                                                       const Shared<Material>& material) {
    MaterialList previous;
    previous.reserve(renderers.size());
    // Entries must not be null here, unlike in the restoring functions, which stop at one.
    for (const Ref<Renderer>& renderer : renderers) {
        Shared<Material> old = renderer->SharedMaterial();
        previous.push_back(old == material ? nullptr : std::move(old));
        // Leaves the renderer with a single slot however many it had, and only the first old
        // material is in the result.
        renderer->Materials = {material};
    }
    return previous;
}

MaterialList TeleportEffectHelper::AssignMaterialToAllMultiMaterials(std::span<const Ref<Renderer>> renderers,
                                                                     const Shared<Material>& material) {
    MaterialList previous;
    for (const Ref<Renderer>& renderer : renderers) {
        // Renderers with two slots and one slot give a list of three: both of the first, then the
        // one of the second. The fill keeps the slot counts, which AssignMultiMaterials needs to
        // split the list again.
        previous.insert(previous.end(), renderer->Materials.begin(), renderer->Materials.end());
        std::ranges::fill(renderer->Materials, material);
    }
    return previous;
}

MaterialList TeleportEffectHelper::ReassignMaterial(Renderer& renderer, std::span<const Shared<Material>> materials) {
    MaterialList previous;
    // Also keeps size() - 1 below from wrapping round on an empty list.
    if (materials.empty())
        return previous;
    for (size_t slot = 0; slot < renderer.Materials.size(); ++slot) {
        // With two materials and four slots, the slots take materials 0, 1, 1 and 1.
        const Shared<Material>& next = materials[std::min(slot, materials.size() - 1)];
        Shared<Material>& current = renderer.Materials[slot];
        previous.push_back(current == next ? nullptr : std::exchange(current, next));
    }
    return previous;
}

void TeleportEffectHelper::AssignMaterials(const RendererList* renderers, const MaterialList* materials) {
    // The lengths are compared before anything is written, so a mismatch changes no renderer.
    if (!CheckArrays(renderers, materials) || renderers->size() != materials->size())
        return;
    for (size_t i = 0; i < renderers->size(); ++i) {
        const Ref<Renderer>& renderer = (*renderers)[i];
        // Renderers before this one keep the materials they were just given.
        if (!renderer || !(*materials)[i])
            return;
        renderer->Materials = {(*materials)[i]};
    }
}

void TeleportEffectHelper::AssignMultiMaterials(const RendererList* renderers, const MaterialList* materials) {
    if (!CheckArrays(renderers, materials))
        return;
    // Runs on across renderers: if the first has two slots, the second starts at material 2.
    size_t next = 0;
    for (const Ref<Renderer>& renderer : *renderers) {
        if (!renderer)
            return;
        for (Shared<Material>& slot : renderer->Materials) {
            if (next >= materials->size() || !(*materials)[next])
                return;
            slot = (*materials)[next++];
        }
    }
}

MaterialList TeleportEffectHelper::OwnMaterials(std::initializer_list<const RendererList*> lists) {
    MaterialList materials;
    for (const RendererList* renderers : lists) {
        for (const Ref<Renderer>& renderer : *renderers) {
            // Skipped renderers leave no gap, so the result can be shorter than the input and its
            // indices need not match the renderers'.
            if (renderer && renderer->SharedMaterial())
                materials.push_back(renderer->OwnMaterial());
        }
    }
    return materials;
}

} // namespace VORN::Tarnox
