/*
 * Works out a capsule's path among fixed shapes in rounds. A capsule that starts too close is
 * pushed out first; then a round sweeps for the first hit, advances to it, and either lifts the
 * capsule onto a step or bends the remaining motion along the surface. The rounds end when the
 * motion is used up, nothing is in the way, or the contact slots are full, in which case the rest
 * of the motion is dropped.
 */
#include "engine/physics/CollideAndSlide.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace VORN {
namespace {

constexpr PreciseVec3 Up{0, 1, 0};
constexpr double Tiny = 1e-9;

struct Hit {
    size_t Obstacle;
    ShapeContact Contact;
};

PreciseVec3 Flattened(const PreciseVec3& vector) {
    return {vector.x, 0, vector.z};
}

void PushOut(Shape& capsule, std::span<const Shape> obstacles, double skin) {
    // Floors have the last word, so a capsule squeezed from above stays out of the ground.
    for (const bool floorsOnly : {false, true}) {
        bool pushed = false;
        for (const Shape& obstacle : obstacles) {
            const ShapeContact contact = ClosestContact(capsule, obstacle);
            // The lower threshold leaves a resting capsule alone. With a skin of 0.08, a gap of
            // 0.01 is under 0.02 and moves it by 0.07, back to the full 0.08.
            if (contact.Gap < skin / 4 && (!floorsOnly || contact.Normal.y > 0.5)) {
                capsule.Center += contact.Normal * (skin - contact.Gap);
                pushed = true;
            }
        }
        if (!pushed) {
            return;
        }
    }
}

std::optional<Hit> FirstHit(const Shape& capsule, const PreciseVec3& motion, std::span<const Shape> obstacles,
                            double skin) {
    std::optional<Hit> first;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        // The grown capsule touches while the real one is still a skin away, so stopping there
        // keeps the gap. On equal fractions the earlier obstacle stays.
        const auto contact = Sweep(capsule.Grown(skin), motion, obstacles[i]);
        if (!contact || (first && contact->Fraction >= first->Contact.Fraction)) {
            continue;
        }
        // An edge that only grazes the skin is the seam between two flush boxes; its slanted normal would be a lie.
        if (contact->OnFace || Sweep(capsule.Grown(skin / 2), motion, obstacles[i])) {
            first = Hit{i, *contact};
        }
    }
    return first;
}

/// How far the capsule must rise to stand on what it ran into, when that is a step it may take.
std::optional<double> StepHeight(const Shape& capsule, const PreciseVec3& motion, const ShapeContact& contact,
                                 const Shape& obstacle, const SlideRules& rules) {
    const bool walkable = contact.Normal.y >= rules.MinWalkableUp;
    const bool runsIntoIt = glm::dot(Flattened(motion), contact.Normal) < -Tiny;
    if (!runsIntoIt || (walkable && contact.OnFace)) {
        return std::nullopt;
    }
    const bool onTopEdge = !contact.OnFace && contact.Normal.y > Tiny;
    // Away from the upper edge, the highest point of the whole obstacle counts. With feet at 0.08,
    // a skin of 0.08 and a top at 0.25, the rise is 0.25.
    const double top = onTopEdge ? contact.Point.y : obstacle.Center.y + obstacle.WorldExtents().y;
    const double rise = top + rules.Skin - (capsule.Center.y - capsule.Extents.y - capsule.Radius);
    if (rise <= Tiny || (rise > rules.StepOffset && !walkable)) {
        return std::nullopt;
    }
    return rise;
}

PreciseVec3 Slide(PreciseVec3 motion, const PreciseVec3& normal, const SlideRules& rules) {
    if (normal.y >= rules.MinWalkableUp) {
        // Only the height changes, by as much as makes the motion parallel to the slope: (1, 0, 0)
        // against the normal (-0.6, 0.8, 0) becomes (1, 0.75, 0).
        motion.y -= glm::dot(motion, normal) / normal.y;
        return motion;
    }
    if (normal.y > Tiny) {
        // Too steep to climb: it stops the run like a wall, and only a fall slides down it.
        const PreciseVec3 wall = glm::normalize(Flattened(normal));
        motion -= wall * std::min(glm::dot(motion, wall), 0.0);
    }
    // The clamp at 0 removes motion into the surface but keeps motion away from it.
    return motion - normal * std::min(glm::dot(motion, normal), 0.0);
}

} // namespace

SlideResult CollideAndSlide(Shape capsule, PreciseVec3 motion, std::span<const Shape> obstacles,
                            const SlideRules& rules) {
    SlideResult result;
    PushOut(capsule, obstacles, rules.Skin);
    while (result.ContactCount < SlideResult::MaxContacts && motion != PreciseVec3(0)) {
        const auto hit = FirstHit(capsule, motion, obstacles, rules.Skin);
        if (!hit) {
            capsule.Center += motion;
            break;
        }
        capsule.Center += motion * hit->Contact.Fraction;
        motion *= 1 - hit->Contact.Fraction;

        PreciseVec3 point = hit->Contact.Point;
        PreciseVec3 normal = hit->Contact.Normal;
        const auto rise = StepHeight(capsule, motion, hit->Contact, obstacles[hit->Obstacle], rules);
        // The lift needs free headroom; when the upward sweep hits something, the step is slid
        // along like any other surface.
        if (rise && !FirstHit(capsule, Up * *rise, obstacles, rules.Skin)) {
            capsule.Center.y += *rise;
            point.y = capsule.Center.y - capsule.Extents.y - capsule.Radius - rules.Skin;
            normal = Up;
            // An upward motion already covers part of the rise: 0.5 with a rise of 0.3 leaves 0.2,
            // while a fall ends at 0.
            motion.y = std::max(motion.y - *rise, 0.0);
        } else {
            motion = Slide(motion, normal, rules);
        }
        result.Slots[result.ContactCount++] = {hit->Obstacle, point, normal, capsule.Center};
    }
    result.Center = capsule.Center;
    return result;
}

} // namespace VORN
