/*
 * Tracks the enabled colliders, refreshes their shapes on demand and turns overlaps into enter and
 * exit calls. A changed collider joins a stale list, from which Refresh computes its shape and
 * adds or moves its leaf in the tree. Overlaps are noted by controllers as they move and by the
 * sweep of the seekers in the physics phase. ReportOverlaps then compares them with the known
 * pairs and calls the listeners last, since these may switch colliders off.
 */
#include "engine/physics/PhysicsWorld.h"

#include "core/EngineLog.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace VORN {
namespace {

/// A longer way in one frame is a teleport or the world shifting back, and touches nothing in between.
constexpr double LongestSweep = 64;

const FrameHook hook(FramePhase::Physics, [] { PhysicsWorld::Instance().ReportOverlaps(); });

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders may outlive any static.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

void PhysicsWorld::Enable(Collider& collider) {
    collider._inWorld = true;
    // The tree is not touched yet; the next refresh adds a leaf, or moves the one kept from an
    // earlier time.
    MarkStale(collider);
    if (collider._seeksOverlaps || collider.GetComponentInParent<CharacterController>()) {
        _seekers.push_back({&collider});
    }
}

void PhysicsWorld::Disable(Collider& collider) {
    collider._inWorld = false;
    std::erase_if(_seekers, [&](const Seeker& seeker) { return seeker.Self == &collider; });
    // With its pairs gone there is nothing left to report an exit for, and a later overlap starts
    // a new pair.
    std::erase_if(_overlaps, [&](const Overlap& pair) {
        return pair.Seeker.Identity() == &collider || pair.Other.Identity() == &collider;
    });
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider._entry) {
        _broadphase.Remove(std::exchange(collider._entry, nullptr));
    }
}

void PhysicsWorld::MarkStale(Collider& collider) {
    // The flag keeps a collider from being listed twice, so ten moves between refreshes cost one
    // new shape.
    if (!std::exchange(collider._stale, true)) {
        _stale.emplace_back(&collider);
    }
}

void PhysicsWorld::Refresh() {
    for (Collider* collider : _stale) {
        if (!collider) {
            continue;
        }
        // Cleared for a disabled collider too; a flag left set would make MarkStale ignore it when
        // it is enabled again.
        collider->_stale = false;
        if (!collider->_inWorld) {
            continue;
        }
        collider->_shape = collider->WorldShape();
        if (collider->_entry) {
            _broadphase.Move(collider->_entry, collider->_shape);
        } else {
            collider->_entry = _broadphase.Add(*collider, collider->_shape);
        }
    }
    _stale.clear();
}

void PhysicsWorld::NoteOverlaps(Collider& seeker, const Shape& from, const PreciseVec3& motion) {
    const SceneObject& object = seeker.Owner();
    ForEachNear(from, motion, [&](Collider& other, const Shape& shape) {
        if (!(seeker.IsTrigger || other.IsTrigger) || &other.Owner() == &object ||
            !Physics::LayersCollide(object.Layer(), other.Owner().Layer()) || !Touches(from, motion, shape)) {
            return;
        }
        // Two seekers can find each other, so the pair is looked up in both orders and stays a
        // single one.
        const auto known = std::ranges::find_if(_overlaps, [&](const Overlap& pair) {
            return (pair.Seeker == &seeker && pair.Other == &other) || (pair.Seeker == &other && pair.Other == &seeker);
        });
        if (known == _overlaps.end()) {
            _overlaps.push_back({&seeker, &other});
        } else {
            known->Touched = true;
        }
    });
}

void PhysicsWorld::ReportOverlaps() {
    Refresh();
    for (Seeker& seeker : _seekers) {
        const Shape& shape = seeker.Self->_shape;
        const PreciseVec3 motion = shape.Center - std::exchange(seeker.LastCenter, shape.Center).value_or(shape.Center);
        // A controller notes its own way as it moves.
        const bool swept = glm::length(motion) <= LongestSweep && !dynamic_cast<CharacterController*>(seeker.Self);
        // The sweep starts at the former place: a shape that went from x 2 to 5 is set back by 3
        // and swept 3 forward. Without a last centre the motion is 0, and just the present place
        // is tested.
        NoteOverlaps(*seeker.Self, swept ? shape.Moved(-motion) : shape, swept ? motion : PreciseVec3(0));
    }

    _reports.clear();
    for (Overlap& pair : _overlaps) {
        // A new pair gets its enter and is not checked for an exit in the same call.
        if (!std::exchange(pair.Entered, true)) {
            _reports.push_back({pair, &ITriggerListener::OnTriggerEnter});
        } else if (!pair.Touched) {
            _reports.push_back({pair, &ITriggerListener::OnTriggerExit});
        }
    }
    // The exits are recorded by now, so ended pairs can go. The marks of the rest are cleared, to
    // be set anew before the next report.
    std::erase_if(_overlaps, [](const Overlap& pair) { return !pair.Touched; });
    for (Overlap& pair : _overlaps) {
        pair.Touched = false;
    }
    for (const Report& report : _reports) {
        Deliver(report);
    }
}

void PhysicsWorld::Deliver(const Report& report) {
    Collider* seeker = report.Pair.Seeker;
    Collider* other = report.Pair.Other;
    // An earlier listener may have taken one of them out.
    if (!seeker || !other || !seeker->_inWorld || !other->_inWorld) {
        return;
    }
    for (const auto [side, opposite] : {std::pair(other, seeker), std::pair(seeker, other)}) {
        // The list is fetched anew and indexed at each step, because a listener may add or remove
        // components, which could invalidate an iterator.
        for (size_t i = 0; i < side->Owner().Components().size(); ++i) {
            if (auto* listener = dynamic_cast<ITriggerListener*>(side->Owner().Components()[i].get())) {
                Guarded([&] { (listener->*report.Callback)(*opposite); });
            }
        }
    }
}

} // namespace VORN
