#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

class ChunkRandomizer;

/// Varies its asset each time that it is placed, without drawing from the route's random.
class ThemedAssetRandomizerController final : public Component {
private:
    void OnCreate() override;
    void Randomize();

    std::vector<Ref<ChunkRandomizer>> _randomizers;
};

} // namespace VORN::Tarnox
