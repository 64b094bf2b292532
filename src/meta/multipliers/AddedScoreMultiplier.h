#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "meta/multipliers/ScoreMultiplierSources.h"

#include <span>
#include <string>

namespace VORN::Tarnox {

/// What running with a character or a board adds to the multiplier.
struct AddedScoreMultiplier {
    explicit AddedScoreMultiplier(int value) : Value(value) {}
    virtual ~AddedScoreMultiplier() = default;

    int Value = 0;
};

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

using AddedScoreMultipliers = std::span<const Shared<AddedScoreMultiplier>>;

/// The sum of their values.
int TotalValue(AddedScoreMultipliers multipliers);

} // namespace VORN::Tarnox
