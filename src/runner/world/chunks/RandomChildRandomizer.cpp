/*
 * Initialize must come first, as picks are made from the list that it builds.
 */
#include "runner/world/chunks/RandomChildRandomizer.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void RandomChildRandomizer::Initialize() {
    // A second initialisation would otherwise list each child twice.
    _children.clear();
    for (const Transform* child : GetTransform().Children()) {
        _children.emplace_back(&child->Owner());
    }
    SetChildrenActive(false);
}

void RandomChildRandomizer::ApplyRandomizer(VornRandom& random) {
    if (_children.empty()) {
        return;
    }
    const bool showsOne = random.Value() <= _activationProbability;
    // Drawn even if none will be shown, so the outcome does not change how many draws are made.
    const Ref<SceneObject> picked = random.RandomElement(_children);
    for (const Ref<SceneObject>& child : _children) {
        child->SetActive(showsOne && child == picked);
    }
}

VORN_REFLECT(RandomChildRandomizer, ChunkRandomizer) {
    FIELD(_activationProbability);
}

} // namespace VORN::Tarnox
