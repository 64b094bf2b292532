#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "meta/multipliers/AddedScoreMultiplier.h"
#include "meta/multipliers/ScoreMultiplierSources.h"

#include <string>

namespace VORN::Tarnox {

/// One that a live event grants while it is happening, made with the live events that know it.
struct EventScoreMultiplier final : AddedScoreMultiplier {
    EventScoreMultiplier(int value, std::string eventId, Ref<ILiveEventMultiplierSource> events)
        : AddedScoreMultiplier(value), EventId(std::move(eventId)), Events(events) {}

    /// Localized; empty once the event is over.
    std::string GetEventName() const;
    /// When the event ends; the minimum once it is over.
    DateTime GetExpiryDate() const;

    std::string EventId;
    Ref<ILiveEventMultiplierSource> Events; ///< Null reads as an event that is over.
};

} // namespace VORN::Tarnox
