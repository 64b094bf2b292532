#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class ChunkRandomizer;

/// On every template that a city supplies for the route.
class ThemedAsset : public Component {
public:
    /// Unrotated and unscaled. Raises `OnAssetSpawned`.
    void PlaceAssetAtParent(Transform& parent, Vec3 localPosition);
    void ApplyRandomizers(VornRandom& random);

    Event<> OnAssetSpawned;
    Event<> OnAssetDespawned;

private:
    std::optional<std::vector<Ref<ChunkRandomizer>>> _nestedRandomizers;
};

} // namespace VORN::Tarnox
