#pragma once

#include "engine/physics/Shape.h"

#include <array>
#include <span>

namespace VORN {

/// How an upright capsule treats what it runs into.
struct SlideRules {
    double Skin = 0;          ///< The gap kept to every surface.
    double StepOffset = 0;    ///< Edges up to this far above the feet are stepped onto.
    double MinWalkableUp = 0; ///< The smallest normal y of a slope that can be run up.
};

/// What became of one move.
struct SlideResult {
    static constexpr size_t MaxContacts = 8;

    struct Contact {
        size_t Obstacle = 0; ///< Index into the obstacles given.
        PreciseVec3 Point{0};
        PreciseVec3 Normal{0};
        PreciseVec3 Center{0}; ///< The capsule's, at the moment of contact.
    };

    PreciseVec3 Center{0}; ///< Where the capsule ended up.
    std::array<Contact, MaxContacts> Slots{};
    size_t ContactCount = 0;

    std::span<const Contact> Contacts() const { return {Slots.data(), ContactCount}; }
};

/// Frees an upright capsule from whatever it overlaps, then moves it as far as it can go, sliding along the obstacles.
/// Slopes and steps change only the height of the move, so they cost no forward speed.
SlideResult CollideAndSlide(Shape capsule, PreciseVec3 motion, std::span<const Shape> obstacles,
                            const SlideRules& rules);

} // namespace VORN
