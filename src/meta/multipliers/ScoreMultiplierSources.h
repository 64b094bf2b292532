#pragma once

#include "core/Event.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"

#include <string>
#include <string_view>

namespace VORN::Tarnox {

// What the score multipliers read of the features whose state adds to them. Each feature registers its source with
// `ScoreMultiplierManager` as it initialises, before the multipliers do, and must be a `Trackable`. A source that is
// not registered adds nothing.

/// The characters or the boards: which are owned, and when the selection or the collection changes.
class ICrewMultiplierSource {
public:
    virtual ~ICrewMultiplierSource() = default;

    /// By character or board id.
    virtual bool IsOwned(std::string_view id) const = 0;
    /// From now on calls `selectionChanged` after each change of the selected one, and `added` after each one granted.
    virtual void ListenForCrewChanges(const Delegate<>& selectionChanged, const Delegate<>& added) = 0;
};

/// The missions: how far the player has come through the sets.
class IMissionMultiplierSource {
public:
    virtual ~IMissionMultiplierSource() = default;

    virtual int CurrentMissionSetIndex() const = 0;
    /// From now on calls `changed` after each change of the active set.
    virtual void ListenForMissionSet(const Delegate<>& changed) = 0;
};

/// The live events that grant multipliers to characters and boards: their names and times.
class ILiveEventMultiplierSource {
public:
    virtual ~ILiveEventMultiplierSource() = default;

    /// Empty for an event that is not happening.
    virtual std::string GetEventDisplayName(std::string_view eventId) const = 0;
    /// Not happening for an unknown id.
    virtual TimeSlotStatus GetTimeStatusForEvent(std::string_view eventId) const = 0;
};

} // namespace VORN::Tarnox
