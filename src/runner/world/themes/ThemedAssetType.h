#pragma once

#include "core/Math.h"
#include "foundation/common/NamedAsset.h"

namespace VORN {
class Transform;
}

namespace VORN::Tarnox {

/// A role in the world, such as a train car or a wall, that each city fills with templates of its own.
class ThemedAssetType : public NamedAsset {
public:
    /// Relative to where the asset is placed.
    virtual Bounds GetBounds() const { return _bounds; }
    int PreloadAmount() const { return _preloadAmount; }

    /// The type's box at the parent's position; an empty box there without a type.
    static Bounds GetDefaultWorldBounds(const ThemedAssetType* assetOrNull, const Transform& parent);

private:
    VORN_REFLECTED;

    Bounds _bounds;
    int _preloadAmount = 10;
};

} // namespace VORN::Tarnox
