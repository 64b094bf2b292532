#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"
#include "meta/economy/DataProcessor.h"
#include "meta/economy/LootTableJackpots.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/multipliers/ScoreMultiplierSources.h"
#include "records/events/LiveEventData.h"
#include "records/events/RecurringLiveEventData.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnSetData.h"

#include <optional>

namespace VORN::Tarnox {

struct BoardData;
struct CharacterData;
struct LootTableEntryData;
struct LootTableOverride;

/// Tells which live and daily events are on, and applies theirs at each pass of the game data. Owned by `AppManagers`.
class LiveEventsManager : public Trackable,
                          public IGameDataStep,
                          public ILiveEventMultiplierSource,
                          public ILootTableJackpots {
public:
    static constexpr int MegaJackpotOverrideIndex = 0;
    static constexpr int SuperMegaJackpotOverrideIndex = 1;

    LiveEventsManager();

    /// From now on each pass of the game data applies the events that are on.
    void Initialize();
    /// Takes back what the last pass's events applied (mutators, loot-table overrides, spawn sets, score multipliers,
    /// the character hunt's sets), finds the events happening and applies theirs, and adds their products to groups.
    void ApplyGameData() override;

    /// Spawn sets added to runs by the events that are on.
    std::vector<Shared<SpawnSetData>> EventSpawnSets;

    /// Replaces the table with the events of the installed game data whose slot is happening now.
    void FindEventsHappening();
    /// By event id, in game-data order.
    const OrderedMap<std::string, Shared<LiveEventInstance>>& GetEventsHappening() const { return _eventsHappening; }
    /// The first event, in game-data order, whose occurrence around that time holds it (both ends excluded); null
    /// when none.
    Shared<LiveEventInstance> EventHappeningAt(DateTime time) const;
    /// The first daily event happening; null when none.
    Shared<LiveEventInstance> GetActiveDailyEvent() const;
    bool IsDailyEvent(std::string_view eventId) const;
    /// The id of the happening event that started last, the first of a tie; empty when none is.
    std::string GetLatestEventId() const override;
    /// Null for an unknown id.
    Shared<LiveEventData> GetEventData(std::string_view eventId) const;
    /// Null while the event is not happening.
    Shared<RecurringLiveEventData> GetCurrentOccurrenceData(std::string_view eventId) const;
    /// Not happening for an unknown id.
    TimeSlotStatus GetTimeStatusForEvent(std::string_view eventId) const override;
    /// Empty for an event that is not happening; a daily event without a key of its own takes its full name.
    std::string GetEventDisplayName(std::string_view eventId) const override;
    /// The first character multiplier of the event's current occurrence; null when none.
    Shared<TemporaryMultiplierData> GetEventCharacterMultiplierData(std::string_view eventId) const;
    /// Whether an event's spawn set can place a spawn object of that name.
    bool IsEventSpawnID(std::string_view spawnId) const;
    /// Whether the event's current occurrence adds shop products.
    bool IsProductEvent(std::string_view eventId) const;
    bool IsEventAffectingContent(std::string_view eventId, TemporaryMultiplierType type, std::string_view contentId,
                                 std::string_view productId) const;
    bool IsEventCharacter(const CharacterData& character) const;
    /// Also gives the id of the first happening event that affects it, empty when none.
    bool IsEventCharacter(const CharacterData& character, std::string& eventId) const;
    bool IsEventBoard(const BoardData& board) const;
    bool IsEventBoard(const BoardData& board, std::string& eventId) const;
    /// Of the happening events that affect it, the first daily one, else the last; null when none.
    Shared<LiveEventInstance> GetMainEventForCharacter(const CharacterData& character) const;
    Shared<LiveEventInstance> GetMainEventForBoard(const BoardData& board) const;
    /// Null when the event is not happening or adds no products.
    std::optional<std::vector<std::string>> GetProductsForEvent(std::string_view eventId) const;
    /// The happening event's first and second loot-table overrides; null when it has none.
    Shared<LootTableOverride> GetMegaJackpotLootTableOverride(std::string_view eventId) const override;
    Shared<LootTableOverride> GetSuperMegaJackpotLootTableOverride(std::string_view eventId) const override;
    /// The replacement entry of those overrides; null when the override or its entry is missing.
    Shared<LootTableEntryData> GetMegaJackpotRewardEntry(std::string_view eventId) const;
    Shared<LootTableEntryData> GetSuperMegaJackpotRewardEntry(std::string_view eventId) const;

private:
    Shared<LootTableOverride> GetOverride(std::string_view eventId, int index) const;
    Shared<LootTableEntryData> GetRewardEntry(std::string_view eventId, int index) const;
    /// Which of the happening events that affect an item: the first in the table, or the main one (the first daily
    /// event, else the last).
    enum class Pick { First, Main };
    Shared<LiveEventInstance> AffectingEvent(TemporaryMultiplierType type, std::string_view contentId,
                                             std::string_view productId, Pick pick) const;

    OrderedMap<std::string, Shared<LiveEventInstance>> _eventsHappening;
    Log _logger;
};

} // namespace VORN::Tarnox
