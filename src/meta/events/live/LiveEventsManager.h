#pragma once

#include "core/Ref.h"
#include "records/events/LiveEventData.h"
#include "records/events/SchedulerData.h"
#include "records/world/SpawnData.h"

namespace VORN::Tarnox {

struct BoardData;
struct CharacterData;
struct LootTableOverride;

/// An event that is happening.
struct LiveEventInstance {
    /// May be null.
    Shared<RecurringLiveEventData> GetCurrentOccurrenceData() const {
        return Data->GetRecurringData(TimeSlot.Occurrence);
    }

    std::string EventId;
    Shared<LiveEventData> Data;
    TimeSlotStatus TimeSlot;
};

/// Tells which live and daily events are on. Owned by `AppManagers`.
// TODO(live-events): the manager itself; until then it answers as if the feature had nothing on.
class LiveEventsManager : public Trackable {
public:
    std::vector<Shared<SpawnSetData>> EventSpawnSets;

    void FindEventsHappening() {}
    const OrderedMap<std::string, Shared<LiveEventInstance>>& GetEventsHappening() const { return _eventsHappening; }
    bool IsEventCharacter(const CharacterData&) const { return false; }
    bool IsEventBoard(const BoardData&) const { return false; }
    /// The id of the latest event that is on; empty when none is.
    // TODO(live-events): the latest running event and its jackpot overrides of the two mystery tables.
    std::string GetLatestEventId() const { return {}; }
    /// May be null.
    Shared<LootTableOverride> GetMegaJackpotLootTableOverride(const std::string& /*eventId*/) const { return nullptr; }
    /// May be null.
    Shared<LootTableOverride> GetSuperMegaJackpotLootTableOverride(const std::string& /*eventId*/) const {
        return nullptr;
    }
    /// Also gives the event's id, empty when none.
    bool IsEventCharacter(const CharacterData&, std::string& eventId) const {
        eventId.clear();
        return false;
    }
    bool IsEventBoard(const BoardData&, std::string& eventId) const {
        eventId.clear();
        return false;
    }
    /// Whether the event changes shop products.
    bool IsProductEvent(std::string_view eventId) const { return false; }
    TimeSlotStatus GetTimeStatusForEvent(std::string_view eventId) const { return TimeSlotStatus::NotHappening; }
    /// The first daily event happening; null when none.
    Shared<LiveEventInstance> GetActiveDailyEvent() const { return nullptr; }
    /// The event whose occurrence contains that time; null when none.
    Shared<LiveEventInstance> EventHappeningAt(DateTime time) const { return nullptr; }

private:
    OrderedMap<std::string, Shared<LiveEventInstance>> _eventsHappening;
};

} // namespace VORN::Tarnox
