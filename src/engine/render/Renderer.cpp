/*
 * Keeps the list of enabled renderers and answers whether a camera has one in view. OnEnable and
 * OnDisable maintain the list, and each renderer stores its own place in it, so leaving needs no
 * search. The visibility test takes the active cameras in turn and asks about layer, then view
 * volume, then sightline, all from CullingBounds.
 */
#include "engine/render/Renderer.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ViewVolume.h"

#include <algorithm>

namespace VORN {
namespace {

/// Never destroyed: renderers may still be going away while statics are.
std::vector<Renderer*>& ActiveRenderers() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

} // namespace

Renderer::~Renderer() {
    Unlist();
}

std::span<Renderer* const> Renderer::Active() {
    return ActiveRenderers();
}

Shared<Material> Renderer::SharedMaterial() const {
    return Materials.empty() ? Shared<Material>() : Materials.front();
}

// Grows an empty list to one entry so that front() exists; materials of further sub-meshes stay as
// they are.
void Renderer::SetSharedMaterial(Shared<Material> material) {
    Materials.resize(std::max<std::size_t>(Materials.size(), 1));
    Materials.front() = std::move(material);
}

Shared<Material> Renderer::OwnMaterial() {
    // A first material set since the last copy differs from _ownMaterial, so it is cloned anew;
    // otherwise repeated calls return the same copy.
    if (const Shared<Material> first = SharedMaterial(); first && first != _ownMaterial) {
        _ownMaterial = Materials.front() = first->Clone();
    }
    return SharedMaterial();
}

bool Renderer::IsVisible() const {
    return _activeIndex >= 0 && std::ranges::any_of(Camera::Active(), [this](const Camera* camera) {
               return camera->Draws(*this) && IsInside(camera->Volume(), camera->GetTransform().Position()) &&
                      !IsOutOfSight(*camera);
           });
}

bool Renderer::IsInside(const ViewVolume& volume, const Vec3& eye) const {
    static const PropertyId Displacement = "_Displacement";
    const Bounds bounds = CullingBounds();
    // One non-null material in view is enough; with none, the renderer is never inside.
    return std::ranges::any_of(Materials, [&](const Shared<Material>& material) {
        return material && volume.Sees(bounds.Center - eye + Vec3(0, 0, material->GetFloat(Displacement)),
                                       bounds.Extents, material->GetShader().Bends());
    });
}

bool Renderer::IsOutOfSight(const Camera& camera) const {
    const std::optional<Sightline>& sight = camera.KeepInSight;
    if (!sight || !sight->Layers.Contains(Owner().Layer()) ||
        !sight->Blocks(CullingBounds(), camera.GetTransform().Position())) {
        return false;
    }
    // Starts at the renderer's own transform, so Spared exempts itself and everything beneath it.
    for (const Transform* above = &GetTransform(); above; above = above->Parent()) {
        if (above == sight->Spared) {
            return false;
        }
    }
    return true;
}

void Renderer::OnEnable() {
    _activeIndex = static_cast<int>(ActiveRenderers().size());
    ActiveRenderers().push_back(this);
}

void Renderer::OnDisable() {
    Unlist();
}

void Renderer::Unlist() {
    if (_activeIndex < 0) {
        return;
    }
    auto& renderers = ActiveRenderers();
    // The last entry fills the gap: with four listed, when index 1 leaves, the one at 3 becomes 1.
    // Order therefore changes.
    renderers[_activeIndex] = renderers.back();
    renderers.back()->_activeIndex = _activeIndex;
    renderers.pop_back();
    // Must come last: when this renderer is itself the back entry, the line above the pop has just
    // rewritten its index. The -1 also makes the destructor's call after OnDisable do nothing.
    _activeIndex = -1;
}

VORN_REFLECT(Renderer, Component) {
    FIELDS(Materials, SortingOrder);
}

} // namespace VORN
