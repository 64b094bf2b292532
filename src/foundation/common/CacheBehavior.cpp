#include "foundation/common/CacheBehavior.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/common/SceneObjectExtensions.h"

namespace VORN {

Ref<Collider> CacheBehavior::CachedCollider() {
    return CacheComponent(*this, _cachedCollider);
}

Ref<Renderer> CacheBehavior::CachedRenderer() {
    return CacheComponent(*this, _cachedRenderer);
}

VORN_REFLECT(CacheBehavior, Component) {}

} // namespace VORN
