/*
 * Picks a group by weight, then sets every object of every group to match the pick.
 */
#include "runner/world/chunks/GroupActivationRandomizer.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void GroupActivationRandomizer::ApplyRandomizer(VornRandom& random) {
    Show(random.WeightedElement(_groups));
}

void GroupActivationRandomizer::Show(const Group* shown) const {
    for (const Group& group : _groups) {
        for (const Ref<SceneObject>& object : group.SceneObjects) {
            // Groups are matched by address, so null hides them all. An object listed in two
            // groups keeps the later one's state.
            object->SetActive(&group == shown);
        }
    }
}

VORN_REFLECT(GroupActivationRandomizer::Group) {
    FIELDS(Weight, SceneObjects);
}
VORN_REFLECT(GroupActivationRandomizer, ChunkRandomizer) {
    FIELD(_groups);
}

} // namespace VORN::Tarnox
