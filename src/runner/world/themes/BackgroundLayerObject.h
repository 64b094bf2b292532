#pragma once

#include "engine/render/Material.h"
#include "foundation/common/CacheBehavior.h"

namespace VORN::Tarnox {

/// On every piece of a skyline.
class BackgroundLayerObject final : public CacheBehavior {
public:
    Bounds GetBounds() const;
    void SetMaterial(Shared<Material> material);

    Bounds CachedBounds; ///< As they were when it was made.

private:
    void OnCreate() override;

    Ref<Renderer> _renderer;
};

} // namespace VORN::Tarnox
