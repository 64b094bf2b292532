#pragma once

#include "core/Ref.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace VORN {
class Material;
class Renderer;
} // namespace VORN

namespace VORN::Tarnox {

/// Where a warp stands, in menus and runs alike.
enum class TeleportEffectState { None, Disappearing, Invisible, Appearing };

using RendererList = std::vector<Ref<Renderer>>;
using MaterialList = std::vector<Shared<Material>>;

/// Swaps the materials of renderers for a warp's, and puts them back. Each swap gives what it replaced, in an order
/// that the matching restore reads.
struct TeleportEffectHelper {
    /// One material for each renderer. Gives each renderer's old first material, or null where it had `material`.
    static MaterialList AssignMaterialToAll(std::span<const Ref<Renderer>> renderers, const Shared<Material>& material);
    /// Every slot of every renderer. Gives all old materials, renderer by renderer, slot by slot.
    static MaterialList AssignMaterialToAllMultiMaterials(std::span<const Ref<Renderer>> renderers,
                                                          const Shared<Material>& material);
    /// Slot i takes `materials[min(i, count - 1)]`. Gives the old one of each slot, or null where it did not change.
    static MaterialList ReassignMaterial(Renderer& renderer, std::span<const Shared<Material>> materials);
    /// Undoes AssignMaterialToAll: renderer i takes material i, up to the first null of either. Nothing at all when
    /// the lists differ in length or are empty; an error when either is missing.
    static void AssignMaterials(const RendererList* renderers, const MaterialList* materials);
    /// Undoes AssignMaterialToAllMultiMaterials, up to the first null renderer or material.
    static void AssignMultiMaterials(const RendererList* renderers, const MaterialList* materials);
    /// The first material of each renderer that has one, made its own, so that changing it changes no other.
    static MaterialList OwnMaterials(std::initializer_list<const RendererList*> lists);
};

} // namespace VORN::Tarnox
