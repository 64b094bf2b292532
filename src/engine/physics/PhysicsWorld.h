#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace VORN {

/// Where the colliders are and which of them overlap. Internal to the physics folder: others use `Physics`.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Forget(Collider& collider);
    /// Its shape is worked out again before the next query.
    void MarkStale(Collider& collider);

    /// Visits the enabled colliders that `shape` may touch during `motion`. The visitor must not query or change them.
    template <class Visit>
    void ForEachNear(const Shape& shape, const PreciseVec3& motion, Visit visit) {
        Refresh();
        for (Collider* collider : _broadphase.Near(shape, motion)) {
            if (collider->_inWorld) {
                visit(*collider, collider->_shape);
            }
        }
    }

    /// Notes the triggers that `seeker` touches on its way, so that none is jumped over between two frames.
    void NoteOverlaps(Collider& seeker, const Shape& from, const PreciseVec3& motion);
    /// Makes this frame's trigger calls.
    void ReportOverlaps();

private:
    struct Seeker {
        Collider* Self;
        std::optional<PreciseVec3> LastCenter;
    };
    struct Overlap {
        Ref<Collider> Seeker;
        Ref<Collider> Other;
        bool Entered = false; ///< Whether the listeners know of it.
        bool Touched = true;  ///< In this frame.
    };
    struct Report {
        Overlap Pair;
        void (ITriggerListener::*Callback)(Collider&);
    };

    void Refresh();
    void Deliver(const Report& report);

    Broadphase _broadphase;
    std::vector<Ref<Collider>> _stale;
    std::vector<Seeker> _seekers;
    std::vector<Overlap> _overlaps;
    std::vector<Report> _reports;
};

} // namespace VORN
