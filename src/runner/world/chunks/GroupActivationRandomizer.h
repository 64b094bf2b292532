/*
 * Hides all its groups at initialisation, then lets each application show one.
 */
#pragma once

#include "runner/world/chunks/ChunkRandomizer.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// Shows one group of objects, by weight.
class GroupActivationRandomizer final : public ChunkRandomizer {
public:
    struct Group {
        int Weight = 1;
        std::vector<Ref<SceneObject>> SceneObjects;
    };

    void Initialize() override { Show(nullptr); }
    void ApplyRandomizer(VornRandom& random) override;

private:
    VORN_REFLECTED;

    // Anything but null must point at an element of _groups, since a copy of a group would match
    // none.
    void Show(const Group* shown) const;

    std::vector<Group> _groups;
};

} // namespace VORN::Tarnox
