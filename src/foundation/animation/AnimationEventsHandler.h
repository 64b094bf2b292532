#pragma once

#include "engine/scene/Component.h"
#include "foundation/animation/AnimationClipEventEntry.h"

#include <limits>

namespace VORN {

using AnimationEventListEvent = EngineEvent<int>;

/// Turns the events of its object's clips into responses by kind. A clip calls it with
/// `{time: 0.4, call: Animator_OnAnimationClipEvent, object: some_event_type}`.
class AnimationEventsHandler final : public Component {
public:
    /// For every kind, ahead of the entries.
    AnimationClipEvent OnAnimationClipEvent;
    std::vector<AnimationClipEventEntry> AnimationClipEventEntries;

    /// Ignores an argument that is no event type.
    void Animator_OnAnimationClipEvent(Object* argument);
};

namespace AnimationEventsConstants {

inline constexpr std::string_view AnimationEventFunctionName = "Animator_OnAnimationClipEvent";
inline constexpr float TimeMin = 0;
inline constexpr float TimeMax = std::numeric_limits<float>::infinity();

// For editing tools.
inline constexpr Color AlertButtonColor = Color{100, 255, 100, 150} * (1 / 255.0f);
inline constexpr Color SelectedListItemColor = Color{111, 111, 111, 255} * (1 / 255.0f);
inline constexpr Color UnselectedListItemColor = Color{66, 66, 66, 255} * (1 / 255.0f);
inline constexpr Color SelectedTickColor = Colors::White;
inline constexpr Color UnselectedTickColor = SelectedListItemColor;

} // namespace AnimationEventsConstants

} // namespace VORN
