#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The missions of the active set, on the pause screen.
// TODO(missions): the panel; until then its feedback is over as soon as it starts.
class MissionStatusOverview : public Component {
public:
    /// Claims finished progress and plays its feedback.
    void UpdatePanel() {
        OnFeedbackStarted.Raise();
        OnFeedbackDone.Raise();
    }
    void PrepareHide() {}

    Event<> OnFeedbackStarted;
    Event<> OnFeedbackDone;
};

// TODO(season-hunt): these widgets show nothing yet.

/// The season tokens of this run.
class SeasonTokenDisplayWidget : public Component {
public:
    void UpdateSeasonHuntDisplay(bool /*isPickup*/) {}
};

/// The way into the hunts from the home screen.
class HuntsMainMenuWidget : public Component {
public:
    void Refresh() {}
};

/// The top bar's balance of event coins, with the time until they expire.
class EventCoinsMiniBar : public Component {
public:
    void Init() {}
    void ShowImmediate() {}
    void Hide() {}
    void AnimateIn() {}
    void SlideUp() {}
};

} // namespace VORN::Tarnox
