#include "runner/world/chunks/WeightedChildRandomizer.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void WeightedChildRandomizer::ApplyRandomizer(VornRandom& random) {
    if (_children.empty()) {
        return;
    }
    // A pooled chunk is used again and again: the last use's pick goes first, or picks would pile up use after use.
    SetChildrenActive(false);
    if (random.Value() > _activationProbability) {
        return;
    }
    if (const WeightedChild* picked = random.WeightedElement(_children)) {
        picked->SceneObject->SetActive(true);
    }
}

VORN_REFLECT(WeightedChildRandomizer::WeightedChild) {
    FIELDS(SceneObject, Weight);
}
VORN_REFLECT(WeightedChildRandomizer, ChunkRandomizer) {
    FIELDS(_activationProbability, _children);
}

} // namespace VORN::Tarnox
