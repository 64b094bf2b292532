#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "meta/events/missions/screens/MissionStatusOverview.h"

namespace VORN::Tarnox {

// TODO(season-hunt): these widgets show nothing yet.

/// The season tokens of this run.
class SeasonTokenDisplayWidget : public Component {
public:
    void UpdateSeasonHuntDisplay(bool /*isPickup*/) {}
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
