/*
 * Keeps a list of weighted children, of which one use shows at most one, after the pick of the
 * last use has been hidden.
 */
#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows one of its children, by weight.
class WeightedChildRandomizer final : public ChunkRandomizer {
public:
    struct WeightedChild {
        Ref<VORN::SceneObject> SceneObject;
        int Weight = 0;
    };

    void Initialize() override { SetChildrenActive(false); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    // A draw above this leaves all the children hidden.
    float _activationProbability = 1;
    std::vector<WeightedChild> _children;
};

} // namespace VORN::Tarnox
