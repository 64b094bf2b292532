/*
 * Each randomizer changes what its part of a chunk shows or where that part stands, guided by the
 * random passed in, by EngineRandom or by the age check. Where Initialize is overridden it comes
 * first: it hides what may be shown later, lists the children, or stores the start that
 * ApplyRandomizer works from. Some state outlives a use, namely the mirrored flag, which records
 * how children lie now, and the depths of rare fillers, which all instances share. Adding or
 * reordering draws on the passed random changes what later draws from it give.
 */
#include "runner/world/chunks/Randomizers.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "records/AppManagers.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Chunk.h"
#include "services/analytics/privacy/DataProtectionManager.h"

#include <array>
#include <map>

namespace VORN::Tarnox {
namespace {

// Reaches the components of this one object, not those of its children; the caller notifies each
// direct child itself.
void NotifyMirrored(const SceneObject& object) {
    for (const std::shared_ptr<Component>& component : object.Components()) {
        if (auto* callback = dynamic_cast<IMirrorableCallback*>(component.get())) {
            callback->MirrorCallback();
        }
    }
}

// Climbs until it meets a chunk or a root, then joins the names on the way back, as in
// "Street/Props/Lamp".
std::string PathInChunk(const Transform& transform) {
    const bool isTop = !transform.Parent() || transform.Owner().GetComponent<Chunk>();
    return isTop ? transform.Name() : PathInChunk(*transform.Parent()) + "/" + transform.Name();
}

// Each axis is drawn by itself between minus and plus its range, so a range of 0 leaves that axis
// alone.
Vec3 Jitter(Vec3 range) {
    return {EngineRandom::Range(-range.x, range.x), EngineRandom::Range(-range.y, range.y),
            EngineRandom::Range(-range.z, range.z)};
}

} // namespace

void ChunkRandomizer::SetChildrenActive(bool active) const {
    for (const Transform* child : GetTransform().Children()) {
        child->Owner().SetActive(active);
    }
}

void MirrorRandomizer::ApplyRandomizer(VornRandom& random) {
    const bool inherits = _inheritParentMirroring && GetTransform().Parent();
    const bool wanted = inherits ? InheritedState() : random.Value() <= _mirrorProbability;
    // Positions are flipped relative to where they are, so flipping again for an unchanged state
    // would undo the mirroring.
    if (std::exchange(_mirrored, wanted) == wanted) {
        return;
    }
    NotifyMirrored(Owner());
    for (Transform* child : GetTransform().Children()) {
        const Ref<ICellMirrorable> wide = child->Owner().GetComponent<ICellMirrorable>();
        const int extraCells = wide ? wide->MirrorCellWidth() - 1 : 0;
        NotifyMirrored(child->Owner());
        Vec3 position = child->LocalPosition();
        // The origin of a wide child is its left cell, so the right end must become the new
        // origin. In cells, a child three wide at x = -1 has two extra and goes to -(-1 + 2) = -1,
        // as it fills all the lanes either way.
        position.x = -(position.x + static_cast<float>(extraCells) * WorldConstants::CellWidth);
        child->SetLocalPosition(position);
    }
}

// Needs a parent, which the caller has checked. The search begins there, since this component
// would otherwise be a candidate itself.
bool MirrorRandomizer::InheritedState() const {
    if (const auto above = GetTransform().Parent()->Owner().GetComponentInParent<MirrorRandomizer>()) {
        return above->_mirrored;
    }
    EngineLog::Warning("MirrorRandomizer on " + PathInChunk(GetTransform()) +
                       " is set to inherit mirroring from parent, but no parent MirrorRandomizer script found! "
                       "Defaulting to not-mirror");
    return false;
}

void ActivationRandomizer::ApplyRandomizer(VornRandom& random) {
    // A draw equal to the probability hides the object, so a probability of 0 cannot show it.
    Owner().SetActive(random.Value() < _activationProbability);
}

void RandomChildRandomizer::Initialize() {
    // Keeps repeated initialisation from listing a child more than once.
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
    // The pick is drawn whether or not it will be shown, which keeps the number of draws the same
    // for both outcomes.
    const Ref<SceneObject> picked = random.RandomElement(_children);
    for (const Ref<SceneObject>& child : _children) {
        child->SetActive(showsOne && child == picked);
    }
}

void WeightedChildRandomizer::ApplyRandomizer(VornRandom& random) {
    // Clears the last use's pick, and also hides children that are not in the weighted list.
    SetChildrenActive(false);
    // Both ways out leave everything hidden. An empty list draws nothing, and a failed chance
    // skips the weighted draw.
    if (_children.empty() || random.Value() > _activationProbability) {
        return;
    }
    if (const WeightedChild* picked = random.WeightedElement(_children)) {
        picked->SceneObject->SetActive(true);
    }
}

void GroupActivationRandomizer::ApplyRandomizer(VornRandom& random) {
    Show(random.WeightedElement(_groups));
}

// Compares addresses, so shown must be an element of _groups, or null to hide them all.
void GroupActivationRandomizer::Show(const Group* shown) const {
    for (const Group& group : _groups) {
        for (const Ref<SceneObject>& object : group.SceneObjects) {
            object->SetActive(&group == shown);
        }
    }
}

void RandomLane::ApplyRandomizer(VornRandom& random) {
    std::array<float, 3> lanes{};
    size_t count = 0;
    for (const auto [allowed, lane] : {std::pair(_left, -1.0f), {_middle, 0.0f}, {_right, 1.0f}}) {
        if (allowed) {
            // Allowed lanes are packed from the left: with only middle and right, the first two
            // entries are 0 and CellWidth, and count limits the pick to them.
            lanes[count++] = lane * WorldConstants::CellWidth;
        }
    }
    // With no lane allowed, the object stays where it is and nothing is drawn.
    if (count > 0) {
        Vec3 position = GetTransform().LocalPosition();
        position.x = random.RandomElement(std::span(lanes).first(count));
        GetTransform().SetLocalPosition(position);
    }
}

void TransformRandomizer::Initialize() {
    // A themed asset initialises it before every use; taking the jittered place as the new start would let it wander.
    if (!std::exchange(_initialized, true)) {
        _initialLocalPosition = GetTransform().LocalPosition();
        _initialLocalRotation = GetTransform().LocalRotation();
    }
}

void TransformRandomizer::ApplyRandomizer(VornRandom&) {
    // Set from the stored start, not from the current place, so jitter does not add up over uses.
    GetTransform().SetLocalPosition(_initialLocalPosition + Jitter(_offsetJitter));
    GetTransform().SetLocalRotation(_initialLocalRotation * FromEuler(Jitter(_rotationJitter)));
}

// Shows the rare filler only when z is more than the minimum past its last showing. With a minimum
// of 100 and a start of 30, z = 120 gives the fallback, z = 140 shows the filler and records 140,
// and z = 200 gives the fallback again.
void DistanceRequiredChildRandomizer::ApplyRandomizer(VornRandom&) {
    static std::map<std::string, float> lastShownAt;
    const auto drawStart = [this] { return _initialRandomizedDistance * EngineRandom::Value(); };
    // Fillers with the same name share one record, and the first to be applied sets its start. The
    // reference lets the code below update that record in place.
    float& last = lastShownAt.try_emplace(_uniqueFiller->Name(), drawStart()).first->second;

    const float z = GetTransform().Position().z;
    const bool shown = z >= last && z - last > _minimumDistance;
    if (shown) {
        last = z;
    } else if (z < last) { // A new route or a world shift lies between.
        // The old depth now lies ahead and would hold the filler back until z had passed it. This
        // use still gets the fallback.
        last = drawStart();
    }
    _uniqueFiller->SetActive(shown);
    _fallbackFiller->SetActive(!shown);
}

void NonCoppaOnlyChildRandomizer::ApplyRandomizer(VornRandom&) {
    // Asked at every application, so the children follow the current answer.
    SetChildrenActive(AppManagers::DataProtection().IsOfSafeAge());
}

void CoppaObjectSwitcher::ApplyRandomizer(VornRandom&) {
    const bool isOfSafeAge = AppManagers::DataProtection().IsOfSafeAge();
    // Either object may be left unset, to show something to one age group only.
    if (_aboveAge) {
        _aboveAge->SetActive(isOfSafeAge);
    }
    if (_underAge) {
        _underAge->SetActive(!isOfSafeAge);
    }
}

VORN_REFLECT(ChunkRandomizer, Component) {}
VORN_REFLECT(MirrorRandomizer, ChunkRandomizer) {
    FIELDS(_mirrorProbability, _inheritParentMirroring);
}
VORN_REFLECT(ActivationRandomizer, ChunkRandomizer) {
    FIELD(_activationProbability);
}
VORN_REFLECT(RandomChildRandomizer, ChunkRandomizer) {
    FIELD(_activationProbability);
}
VORN_REFLECT(WeightedChildRandomizer::WeightedChild) {
    FIELDS(SceneObject, Weight);
}
VORN_REFLECT(WeightedChildRandomizer, ChunkRandomizer) {
    FIELDS(_activationProbability, _children);
}
VORN_REFLECT(GroupActivationRandomizer::Group) {
    FIELDS(Weight, SceneObjects);
}
VORN_REFLECT(GroupActivationRandomizer, ChunkRandomizer) {
    FIELD(_groups);
}
VORN_REFLECT(RandomLane, ChunkRandomizer) {
    FIELDS(_left, _middle, _right);
}
VORN_REFLECT(TransformRandomizer, ChunkRandomizer) {
    // The stored start is left out, as Initialize takes it from the transform.
    FIELDS(_offsetJitter, _rotationJitter);
}
VORN_REFLECT(DistanceRequiredChildRandomizer, ChunkRandomizer) {
    FIELDS(_uniqueFiller, _fallbackFiller, _minimumDistance, _initialRandomizedDistance);
}
VORN_REFLECT(NonCoppaOnlyChildRandomizer, ChunkRandomizer) {}
VORN_REFLECT(CoppaObjectSwitcher, ChunkRandomizer) {
    FIELDS(_aboveAge, _underAge);
}

} // namespace VORN::Tarnox
