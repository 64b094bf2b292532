/*
 * Moves targets between their resting positions and a point one canvas share away, on the side
 * picked from the direction at construction. `DoTransition` pairs each propagator it finds with
 * its rest position, then gives `Run` a function that places them all for a given share. `Run`
 * also reports the end of the tween.
 */
#include "ui/transitions/SlideShowTransition.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/transitions/NormalizedPositionPropagator.h"

namespace VORN::Tarnox {
namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

Vec2 SideOf(SlideDirection direction) {
    switch (direction) {
    case SlideDirection::Left: return {-1, 0};
    case SlideDirection::Right: return {1, 0};
    case SlideDirection::Up: return {0, 1};
    case SlideDirection::Down: return {0, -1};
    }
    UILog().Warning("SlideTransition did not get a direction, using left as a fallback.");
    return {-1, 0};
}
} // namespace

SlideTransition::SlideTransition(bool show, float time, SlideDirection direction, Ease ease)
    : TweenedTransition(show, time, ease), _side(SideOf(direction)) {}

void SlideTransition::DoTransition(AnimationTargets& targets) {
    std::vector<std::pair<Ref<NormalizedPositionPropagator>, Vec2>> moved; // With where each rests.
    for (const Ref<RectTransform>& target : targets.AllTargets) {
        // Hiding takes the present position as rest, so it starts without a jump even if the
        // target was stopped midway. Targets without a propagator are left out.
        if (const auto propagator = target->Owner().GetComponent<NormalizedPositionPropagator>())
            moved.emplace_back(propagator, _show ? Vec2(0) : propagator->Position());
    }
    // No tween means no completion callback, so the end has to be reported here.
    if (moved.empty())
        return NotifyOnDone();
    // The captures are copies because the tween outlives this call. From the left with rest 0, a
    // share of 0.25 gives x = -0.75; the unclamped lerp lets an overshooting ease pass the rest
    // point.
    Run([moved, side = _side](float share) {
        for (const auto& [propagator, rest] : moved)
            propagator->SetPosition(LerpUnclamped(side, rest, share));
    }).SetUnscaled();
}

} // namespace VORN::Tarnox
