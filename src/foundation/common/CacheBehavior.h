#pragma once

#include "engine/scene/Component.h"

namespace VORN {

class Collider;
class Renderer;

/// A component that remembers its siblings. Each is null while the object has none, and looked for until it has.
/// `Owner()` and `GetTransform()` are free already.
class CacheBehavior : public Component {
public:
    Ref<Collider> CachedCollider();
    Ref<Renderer> CachedRenderer();
    Ref<RectTransform> CachedRectTransform() const { return GetTransform().AsRect(); }

private:
    Ref<Collider> _cachedCollider;
    Ref<Renderer> _cachedRenderer;
};

} // namespace VORN
