#include "engine/animation/AnimationClip.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"

#include <algorithm>

#include <fmt/format.h>

namespace VORN {

Vec4 ClipTrack::Sample(float time, bool isRotation) const {
    const auto next = std::ranges::upper_bound(Keys, time, {}, &ClipKey::Time);
    if (next == Keys.begin())
        return Keys.empty() ? Vec4() : next->Value;
    const ClipKey& previous = next[-1];
    if (next == Keys.end() || Stepped)
        return previous.Value;
    // A quaternion and its negation are one rotation; the nearer one turns the short way.
    const Vec4 target = isRotation && glm::dot(previous.Value, next->Value) < 0 ? -next->Value : next->Value;
    return LerpUnclamped(previous.Value, target, Eased(next->Pace, InverseLerp(previous.Time, next->Time, time)));
}

void AnimationClip::CollectEvents(double from, double to, bool starting, bool looping,
                                  std::vector<const AnimationEvent*>& into) const {
    if (Events.empty())
        return;
    // However long the step, it passes the end of at most one whole pass and the start of another.
    const bool repeats = looping && Length > 0;
    const double lastPass = repeats ? std::floor(to / Length) : 0;
    for (double pass = repeats ? std::max(std::floor(from / Length), lastPass - 1) : 0; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : Events) {
            const double time = pass * Length + event.Time;
            if (time <= to && (time > from || (starting && time == from)))
                into.push_back(&event);
        }
    }
}

void AnimationClip::OnAfterDeserialize() {
    std::ranges::stable_sort(Events, {}, &AnimationEvent::Time);
    if (!Events.empty())
        Length = std::max(Length, Events.back().Time);
    std::erase_if(Tracks, [](const ClipTrack& track) { return track.Keys.empty(); });
    for (ClipTrack& track : Tracks) {
        std::ranges::stable_sort(track.Keys, {}, &ClipKey::Time);
        // One part of a unit quaternion lies within [-1, 1]; more is a turn in degrees, which "EulerAngles" keys.
        const auto beyondUnit = [](const ClipKey& key) { return std::abs(key.Value.x) > 1.001f; };
        if (track.Property.starts_with("Rotation.") && std::ranges::any_of(track.Keys, beyondUnit))
            throw FormatException(fmt::format("'{}' of '{}' keys a quaternion's part beyond 1; key {} for degrees",
                                              track.Property, track.Path, "EulerAngles" + track.Property.substr(8)));
        Length = std::max(Length, track.Keys.back().Time);
        if (std::ranges::count(track.Keys, track.Keys.front().Value, &ClipKey::Value) == std::ssize(track.Keys))
            track.Keys = std::vector{track.Keys.front()}; // a fresh vector: assigning a list would keep the capacity
    }
}

VORN_REFLECT(ClipKey) {
    FIELDS(Time, Value, Pace);
}
VORN_REFLECT(ClipTrack) {
    FIELDS(Path, Property, Keys, Stepped);
}
VORN_REFLECT(AnimationClip, DataAsset) {
    FIELDS(Tracks, Events, Wrap, Length, Legacy);
}

} // namespace VORN
