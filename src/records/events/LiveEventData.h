#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "records/powers/MutatorData.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "records/world/SpawnData.h"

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
    std::string ProductId;
    std::string GroupId;

    Shared<ProductData> Product() const;
    Shared<ProductGroupData> Group() const;
};

/// What one occurrence of a live event brings.
struct RecurringLiveEventData {
    std::vector<AddProductToGroupData> ProductToGroups;
    std::vector<Shared<TemporaryMultiplierData>> Multipliers;
    Shared<CharacterSetSelectionData> CharacterSetSelection; ///< Starts a character hunt.

    Shared<TemporaryMultiplierData> FindMultiplier(TemporaryMultiplierType type, std::string_view id) const;
    bool IsAddingProduct(std::string_view productId) const;
};

/// A change to the game that lasts while its time slot is happening.
struct LiveEventData {
    std::string TimeSlotId;
    std::string EventGroupId;
    std::string NotificationText; ///< A text key.
    std::string DisplayNameKey;
    std::string DescriptionKey;
    Shared<Tarnox::SpawnSetData> SpawnSetData;
    std::vector<Shared<LootTableOverride>> LootTableOverrides; ///< Of a jackpot event: mega, then super mega.
    std::vector<Shared<RecurringLiveEventData>> RecurringData; ///< Used in turn.
    std::vector<MutatorData> Mutators;

    Shared<TimeSlotData> TimeSlot() const;
    /// Null when the event has none.
    Shared<RecurringLiveEventData> GetRecurringData(int occurrenceIndex) const;
};

struct DefaultEventsConfigurationData {
    std::string DailyEventsGroupId;
    std::string CharacterThursdayEventId;
};

/// The game-data section "liveEvents".
struct LiveEventDataCollection {
    DefaultEventsConfigurationData DefaultEvents;
    OrderedMap<std::string, Shared<LiveEventData>> Events;

    /// Null for an empty or unknown id.
    Shared<LiveEventData> GetLiveEventData(std::string_view id) const {
        return id.empty() ? nullptr : Events.ValueOr(id);
    }
};

} // namespace VORN::Tarnox
