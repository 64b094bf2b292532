/*
 * Keeps the list of live events now happening and answers what they change: characters, boards,
 * products, spawns and jackpot rewards. FindEventsHappening rebuilds _eventsHappening from game
 * data, and most queries read that list, so they are only as fresh as its last run. Questions
 * about an item go through AffectingEvent, which tests each listed event with
 * IsEventAffectingContent. Definitions and time status are instead looked up anew, and so also
 * work for events that are not in the list.
 */
#include "meta/events/live/LiveEventsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardData.h"
#include "records/crew/CharacterData.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableEntryData.h"
#include "records/economy/LootTableOverride.h"
#include "records/events/LiveEventDataCollection.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

namespace {

const OrderedMap<std::string, Shared<LiveEventData>>& AllEvents() {
    // An empty map that outlives the call, so a reference can be returned even without game data.
    // The other reference stays valid only while GameDataManager keeps its collection.
    static const OrderedMap<std::string, Shared<LiveEventData>> none;
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    return events ? events->Events : none;
}

/// The same test as the run's spawn controller makes of a set's mode before drawing from it.
bool CanActivate(const SpawnSetData& set) {
    // A set in Chance mode with a chance of 0 can never be drawn, so it does not count.
    return set.ActivationMode == ActivationMode::Always || set.ActivationMode == ActivationMode::SeasonToken ||
           (set.ActivationMode == ActivationMode::Chance && set.ActivationChance > 0);
}

std::string_view DefaultOutfitProduct(const CharacterData& character) {
    // Only the first outfit counts. The view points into the character's data and must not outlive
    // it; an empty view makes IsEventAffectingContent leave out its product test.
    return character.Outfits.empty() || !character.Outfits.front() ? std::string_view()
                                                                   : character.Outfits.front()->UnlockProduct;
}

/// Not happening for an event whose slot is missing, or before a profile is current.
TimeSlotStatus StatusOf(const LiveEventData& event) {
    const Shared<TimeSlotData> slot = event.TimeSlot();
    return slot && AppManagers::Profiles().Current ? SchedulerManager::GetTimeSlotStatus(slot)
                                                   : TimeSlotStatus::NotHappening;
}
} // namespace

LiveEventsManager::LiveEventsManager()
    : _logger(LogChannels::Engine("LiveEventsManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info)) {}

void LiveEventsManager::FindEventsHappening() {
    _eventsHappening.clear();
    for (const auto& [id, data] : AllEvents()) {
        // Events without data are kept out here, which is why later code can use event->Data of a
        // listed event without a check.
        if (!data)
            continue;
        const TimeSlotStatus status = StatusOf(*data);
        if (status.Happening)
            _eventsHappening[id] = New<LiveEventInstance>(LiveEventInstance{id, data, status});
    }
}

Shared<LiveEventInstance> LiveEventsManager::EventHappeningAt(DateTime time) const {
    for (const auto& [id, data] : AllEvents()) {
        const Shared<TimeSlotData> slot = data ? data->TimeSlot() : nullptr;
        if (!slot)
            continue;
        // The next occurrence may still lie ahead of the given time, so Contains decides whether
        // the event is really on then. Unlike StatusOf, this asks for no current profile, and the
        // instance returned is not added to the list.
        const TimeSlotStatus status = SchedulerManager::GetNextOccurrence(time, *slot, true);
        if (status.Contains(time))
            return New<LiveEventInstance>(LiveEventInstance{id, data, status});
    }
    return nullptr;
}

Shared<LiveEventInstance> LiveEventsManager::GetActiveDailyEvent() const {
    // If several daily events are listed, the first in the map's order wins.
    for (const auto& [id, event] : _eventsHappening)
        if (IsDailyEvent(id))
            return event;
    _logger.Warning("No time slot status found for daily event!");
    return nullptr;
}

bool LiveEventsManager::IsDailyEvent(std::string_view eventId) const {
    const Shared<LiveEventData> data = GetEventData(eventId);
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    // Membership of the daily group makes an event daily, so this also holds for one that is not
    // happening.
    return data && events && data->EventGroupId == events->DefaultEvents.DailyEventsGroupId;
}

std::string LiveEventsManager::GetLatestEventId() const {
    std::string latestId;
    DateTime latestStart;
    for (const auto& [id, event] : _eventsHappening) {
        // The status is worked out again because the stored one dates from the last
        // FindEventsHappening; an event that has ended since is passed over.
        const TimeSlotStatus status = StatusOf(*event->Data);
        if (!status.Happening)
            continue;
        // The comparison is strict, so a tie keeps the earlier entry. With starts on Monday,
        // Wednesday and Wednesday, the second event is returned.
        if (latestId.empty() || latestStart < status.StartTime) {
            latestId = id;
            latestStart = status.StartTime;
        }
    }
    return latestId;
}

Shared<LiveEventData> LiveEventsManager::GetEventData(std::string_view eventId) const {
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    return events ? events->GetLiveEventData(eventId) : nullptr;
}

Shared<RecurringLiveEventData> LiveEventsManager::GetCurrentOccurrenceData(std::string_view eventId) const {
    // Null for an event that is not listed, even if game data defines it. The queries built on
    // this therefore treat such an event as having no effect.
    const Shared<LiveEventInstance> event = _eventsHappening.ValueOr(eventId);
    return event ? event->GetCurrentOccurrenceData() : nullptr;
}

TimeSlotStatus LiveEventsManager::GetTimeStatusForEvent(std::string_view eventId) const {
    const Shared<LiveEventData> data = GetEventData(eventId);
    return data ? StatusOf(*data) : TimeSlotStatus::NotHappening;
}

std::string LiveEventsManager::GetEventDisplayName(std::string_view eventId) const {
    const Shared<LiveEventInstance> event = _eventsHappening.ValueOr(eventId);
    if (!event) {
        _logger.ErrorFormat("No event found with key {0}", eventId);
        return {};
    }
    std::string key = event->Data->DisplayNameKey;
    // A daily event may leave its key out and have one made from its id. Another event without a
    // key has no name, which is not logged as an error.
    if (key.empty()) {
        if (!IsDailyEvent(eventId))
            return {};
        key = LocalizationHelper::GetEventFullNameKey(eventId);
    }
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    // Only the Character Thursday text takes a parameter; the rest are used as they stand.
    if (!events || eventId != events->DefaultEvents.CharacterThursdayEventId)
        return AppManagers::Localization().GetString(key);
    // The character whose name goes into the text is the one with the current occurrence's
    // multiplier. Without one, an empty name is returned rather than a text with its placeholder
    // unfilled.
    const Shared<TemporaryMultiplierData> multiplier = GetEventCharacterMultiplierData(eventId);
    if (!multiplier) {
        _logger.ErrorFormat("{0} event should have a character multiplier defined! Check game data!", eventId);
        return {};
    }
    return AppManagers::Localization().FormatString(key, LocalizationHelper::GetCharacterName(multiplier->Id));
}

Shared<TemporaryMultiplierData> LiveEventsManager::GetEventCharacterMultiplierData(std::string_view eventId) const {
    const Shared<RecurringLiveEventData> data = GetCurrentOccurrenceData(eventId);
    if (!data)
        return nullptr;
    // The first character multiplier wins; later ones are not looked at.
    for (const Shared<TemporaryMultiplierData>& multiplier : data->Multipliers)
        if (multiplier && multiplier->Type == TemporaryMultiplierType::Character)
            return multiplier;
    return nullptr;
}

bool LiveEventsManager::IsEventSpawnID(std::string_view spawnId) const {
    // An id counts only if it could really be drawn: its set must be able to activate and its
    // entry must weigh at least 1. An entry of weight 0 is ignored even in a set that is always
    // active.
    return std::ranges::any_of(EventSpawnSets, [&](const Shared<SpawnSetData>& set) {
        return set && CanActivate(*set) && std::ranges::any_of(set->SpawnEntries, [&](const SpawnEntryData& entry) {
                   return entry.Weight >= 1 && entry.SpawnID == spawnId;
               });
    });
}

bool LiveEventsManager::IsProductEvent(std::string_view eventId) const {
    const Shared<RecurringLiveEventData> data = GetCurrentOccurrenceData(eventId);
    return data && !data->ProductToGroups.empty();
}

bool LiveEventsManager::IsEventAffectingContent(std::string_view eventId, TemporaryMultiplierType type,
                                                std::string_view contentId, std::string_view productId) const {
    const Shared<RecurringLiveEventData> data = GetCurrentOccurrenceData(eventId);
    if (!data)
        return false;
    // An event can affect content in three ways: as the character now hunted, through a
    // multiplier, or by adding its product. The hunt's character comes from CharacterHuntManager,
    // so this answer changes as the hunt moves on, without a new FindEventsHappening.
    if (type == TemporaryMultiplierType::Character && data->CharacterSetSelection &&
        AppManagers::CharacterHunt().IsCurrentHuntCharacter(contentId))
        return true;
    if (data->FindMultiplier(type, contentId))
        return true;
    // An empty product id means that the item has none, and must not be matched against the
    // event's products.
    return !productId.empty() && data->IsAddingProduct(productId);
}

Shared<LiveEventInstance> LiveEventsManager::AffectingEvent(TemporaryMultiplierType type, std::string_view contentId,
                                                            std::string_view productId, Pick pick) const {
    Shared<LiveEventInstance> found;
    for (const auto& [id, event] : _eventsHappening) {
        if (!IsEventAffectingContent(id, type, contentId, productId))
            continue;
        // Pick::First takes the first match. Pick::Main takes a daily event if one matches, else
        // the last match: with A, daily B and C matching, First gives A and Main gives B; without
        // B, Main gives C.
        if (pick == Pick::First || IsDailyEvent(id))
            return event;
        found = event;
    }
    return found;
}

bool LiveEventsManager::IsEventCharacter(const CharacterData& character) const {
    std::string eventId;
    return IsEventCharacter(character, eventId);
}

bool LiveEventsManager::IsEventCharacter(const CharacterData& character, std::string& eventId) const {
    const Shared<LiveEventInstance> event =
        AffectingEvent(TemporaryMultiplierType::Character, character.ID, DefaultOutfitProduct(character), Pick::First);
    // Written in both cases, so an id left over from an earlier call is cleared when no event
    // matches.
    eventId = event ? event->EventId : std::string();
    return event != nullptr;
}

bool LiveEventsManager::IsEventBoard(const BoardData& board) const {
    std::string eventId;
    return IsEventBoard(board, eventId);
}

bool LiveEventsManager::IsEventBoard(const BoardData& board, std::string& eventId) const {
    // Boards follow the same path as characters, with their own multiplier type and the board's
    // own product in place of an outfit's.
    const Shared<LiveEventInstance> event =
        AffectingEvent(TemporaryMultiplierType::Hoverboard, board.ID, board.UnlockProduct(), Pick::First);
    eventId = event ? event->EventId : std::string();
    return event != nullptr;
}

Shared<LiveEventInstance> LiveEventsManager::GetMainEventForCharacter(const CharacterData& character) const {
    return AffectingEvent(TemporaryMultiplierType::Character, character.ID, DefaultOutfitProduct(character),
                          Pick::Main);
}

Shared<LiveEventInstance> LiveEventsManager::GetMainEventForBoard(const BoardData& board) const {
    return AffectingEvent(TemporaryMultiplierType::Hoverboard, board.ID, board.UnlockProduct(), Pick::Main);
}

std::optional<std::vector<std::string>> LiveEventsManager::GetProductsForEvent(std::string_view eventId) const {
    const Shared<RecurringLiveEventData> data = GetCurrentOccurrenceData(eventId);
    // Callers get either no value or a list with at least one product, never an empty list.
    // Repeated products are kept.
    if (!data || data->ProductToGroups.empty())
        return std::nullopt;
    std::vector<std::string> products;
    for (const AddProductToGroupData& addition : data->ProductToGroups)
        products.push_back(addition.ProductId);
    return products;
}

Shared<LootTableOverride> LiveEventsManager::GetOverride(std::string_view eventId, int index) const {
    const Shared<LiveEventInstance> event = _eventsHappening.ValueOr(eventId);
    // Compared with std::cmp_less_equal because the size is unsigned and the index signed. With
    // one override, index 0 passes and index 1 gives null. The index must not be negative.
    if (!event || std::cmp_less_equal(event->Data->LootTableOverrides.size(), index))
        return nullptr;
    return event->Data->LootTableOverrides[static_cast<size_t>(index)];
}

Shared<LootTableEntryData> LiveEventsManager::GetRewardEntry(std::string_view eventId, int index) const {
    // Null covers an event that is not listed, an index past the end and an empty slot in the data
    // alike.
    const Shared<LootTableOverride> change = GetOverride(eventId, index);
    if (!change)
        return nullptr;
    // An override without a replacement is as good as none; the panel that shows it says so.
    return change->ToOverrideWith.empty() ? nullptr : change->ToOverrideWith.front();
}

Shared<LootTableOverride> LiveEventsManager::GetMegaJackpotLootTableOverride(std::string_view eventId) const {
    // The jackpots are told apart only by their place in the event's LootTableOverrides, so the
    // order in game data matters.
    return GetOverride(eventId, MegaJackpotOverrideIndex);
}

Shared<LootTableOverride> LiveEventsManager::GetSuperMegaJackpotLootTableOverride(std::string_view eventId) const {
    return GetOverride(eventId, SuperMegaJackpotOverrideIndex);
}

Shared<LootTableEntryData> LiveEventsManager::GetMegaJackpotRewardEntry(std::string_view eventId) const {
    return GetRewardEntry(eventId, MegaJackpotOverrideIndex);
}

Shared<LootTableEntryData> LiveEventsManager::GetSuperMegaJackpotRewardEntry(std::string_view eventId) const {
    return GetRewardEntry(eventId, SuperMegaJackpotOverrideIndex);
}

} // namespace VORN::Tarnox
