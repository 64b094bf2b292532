#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/powers/MutatorData.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnSetData.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

struct CharacterSetSelectionData;
struct LootTableOverride;
struct ProductData;
struct ProductGroupData;
struct TimeSlotData;

struct AddProductToGroupData {
    std::string ProductId; ///< Required; a product's id; an unknown one adds nothing.
    std::string GroupId;   ///< Required; a shop group's id, which the product joins; an unknown one adds nothing.

    Shared<ProductData> Product() const;
    Shared<ProductGroupData> Group() const;
};

/// What one occurrence of a live event brings.
struct RecurringLiveEventData {
    std::vector<AddProductToGroupData> ProductToGroups;       ///< Products offered while it happens; may be empty.
    std::vector<Shared<TemporaryMultiplierData>> Multipliers; ///< Score multipliers while it happens; may be empty.
    Shared<CharacterSetSelectionData> CharacterSetSelection;  ///< Starts a character hunt; null for none.

    Shared<TemporaryMultiplierData> FindMultiplier(TemporaryMultiplierType type, std::string_view id) const;
    bool IsAddingProduct(std::string_view productId) const;
};

/// A change to the game that lasts while its time slot is happening; the game-data processing applies it, and the
/// next processing after its end takes it back.
struct LiveEventData {
    std::string TimeSlotId; ///< Required; a time slot's id, which the scheduler watches; an unknown one never happens.
    std::string EventGroupId;     ///< Its group; the daily events' makes it a day's event.
    std::string NotificationText; ///< A text key: the reminder on a day it happens.
    /// A text key, shown with the event's score multipliers; empty gives a daily event "dailyEvents.<id>.fullName"
    /// and any other event no name.
    std::string DisplayNameKey;
    std::string DescriptionKey;                ///< A text key; nothing reads it yet.
    Shared<Tarnox::SpawnSetData> SpawnSetData; ///< Spawned in runs while it happens; null for none.
    /// Of a jackpot event: mega, then super mega; each holds while the event happens.
    std::vector<Shared<LootTableOverride>> LootTableOverrides;
    /// One or more, used in turn by occurrence; an empty list brings none of what they hold.
    std::vector<Shared<RecurringLiveEventData>> RecurringData;
    std::vector<MutatorData> Mutators; ///< Added to runs while it happens; may be empty.

    Shared<TimeSlotData> TimeSlot() const;
    /// Null when the event has none.
    Shared<RecurringLiveEventData> GetRecurringData(int occurrenceIndex) const;
};

struct DefaultEventsConfigurationData {
    std::string DailyEventsGroupId;       ///< The EventGroupId of the daily events; others are not a day's event.
    std::string CharacterThursdayEventId; ///< A live event's id, whose reminder names its character.
};

/// The game-data section "liveEvents".
struct LiveEventDataCollection {
    DefaultEventsConfigurationData DefaultEvents;          ///< May be absent.
    OrderedMap<std::string, Shared<LiveEventData>> Events; ///< By event id, which promotions and multipliers name.

    /// Null for an empty or unknown id.
    Shared<LiveEventData> GetLiveEventData(std::string_view id) const {
        return id.empty() ? nullptr : Events.ValueOr(id);
    }
};

} // namespace VORN::Tarnox
