/*
 * Decides whether the children should lie mirrored and flips them only when that differs from how
 * they lie now. The flag therefore has to match the children's positions from one use to the next.
 */
#include "runner/world/chunks/MirrorRandomizer.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/chunks/ICellMirrorable.h"
#include "runner/world/chunks/IMirrorableCallback.h"

namespace VORN::Tarnox {

namespace {

void NotifyMirrored(const SceneObject& object) {
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (auto* callback = dynamic_cast<IMirrorableCallback*>(component.get())) {
            callback->MirrorCallback();
        }
    }
}

// Builds the path from the chunk, or from the root if there is none, down to the object, such as
// "Street/Props/Lamp".
std::string PathInChunk(const Transform& transform) {
    const bool isTop = !transform.Parent() || transform.Owner().GetComponent<Chunk>();
    return isTop ? transform.Name() : PathInChunk(*transform.Parent()) + "/" + transform.Name();
}

} // namespace

void MirrorRandomizer::ApplyRandomizer(VornRandom& random) {
    const bool inherits = _inheritParentMirroring && GetTransform().Parent();
    // An inherited state takes no draw from the random.
    const bool wanted = inherits ? InheritedState() : random.Value() <= _mirrorProbability;
    if (std::exchange(_mirrored, wanted) == wanted) {
        return;
    }
    NotifyMirrored(Owner());
    for (Transform* child : GetTransform().Children()) {
        const Ref<ICellMirrorable> wide = child->Owner().GetComponent<ICellMirrorable>();
        const int extraCells = wide ? wide->MirrorCellWidth() - 1 : 0;
        NotifyMirrored(child->Owner());
        Vec3 position = child->LocalPosition();
        // Counted in cells, a child two wide at x = -1 covers -1 and 0; it moves to -(-1 + 1) = 0
        // and covers 0 and 1. A second flip gives -(0 + 1) = -1 again.
        position.x = -(position.x + static_cast<float>(extraCells) * WorldConstants::CellWidth);
        child->SetLocalPosition(position);
    }
}

bool MirrorRandomizer::InheritedState() const {
    // The search starts at the parent so that it cannot find this component. Parents are applied
    // first, so the flag found is already the one for this use.
    if (const auto above = GetTransform().Parent()->Owner().GetComponentInParent<MirrorRandomizer>()) {
        return above->_mirrored;
    }
    EngineLog::Warning("MirrorRandomizer on " + PathInChunk(GetTransform()) +
                       " is set to inherit mirroring from parent, but no parent MirrorRandomizer script found! "
                       "Defaulting to not-mirror");
    return false;
}

VORN_REFLECT(MirrorRandomizer, ChunkRandomizer) {
    FIELDS(_mirrorProbability, _inheritParentMirroring);
}

} // namespace VORN::Tarnox
