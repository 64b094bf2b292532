/*
 * Finds a skyline piece's renderer on creation and reads its world bounds at once, so the renderer
 * must exist by then; later material changes go to that same renderer.
 */
#include "runner/world/themes/BackgroundLayerObject.h"

#include "core/Reflect.h"
#include "engine/render/Renderer.h"

namespace VORN::Tarnox {

void BackgroundLayerObject::OnCreate() {
    _renderer = GetComponentInChildren<Renderer>();
    CachedBounds = GetBounds();
}

Bounds BackgroundLayerObject::GetBounds() const {
    return _renderer->WorldBounds();
}

void BackgroundLayerObject::SetMaterial(Shared<Material> material) {
    _renderer->SetSharedMaterial(std::move(material));
}

VORN_REFLECT(BackgroundLayerObject, CacheBehavior) {}

} // namespace VORN::Tarnox
