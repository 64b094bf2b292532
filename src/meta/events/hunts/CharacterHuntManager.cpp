/*
 * Turns the running event's choice of a character set into a sequence of names and steps the
 * player through them. Processing empties the sequence with ClearEventData and fills it through
 * ApplyEventData; Refresh then derives the current word from it and from the position stored in
 * the profile. Completing or skipping a name moves that position, and Refresh must follow, because
 * CharacterHuntInstance holds a derived copy of the word. The queue of unopened rewards stores
 * positions too, so they have meaning only against the same sequence.
 */
#include "meta/events/hunts/CharacterHuntManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementData.h"
#include "records/ads/AdPlacementOptionsId.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterSetData.h"
#include "records/crew/CharacterSetSelectionData.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntData.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/HuntData.h"
#include "records/events/LiveEventData.h"
#include "records/events/LiveEventDataCollection.h"
#include "records/events/RecurringLiveEventData.h"
#include "records/menus/InGameNotificationInstance.h"
#include "records/menus/InGameNotificationsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {

namespace {

Shared<CharacterHuntData> Data() {
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    return hunts ? hunts->CharacterHunt : nullptr;
}

// Null without a current profile or without its hunt part. The profile owns the model, so the
// pointer is looked up afresh in each method and not kept.
CharacterHuntModel* Model() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile && profile->CharacterHunt ? profile->CharacterHunt.get() : nullptr;
}

/// The slot's status now, before a profile is current as well (a slot without an event start has the same).
TimeSlotStatus PlainStatusOf(const TimeSlotData& slot) {
    // One reading of the clock serves both calls, so the occurrence and the happening flag cannot
    // disagree about the moment.
    const DateTime now = AppCore::Time().ClientTime();
    TimeSlotStatus status = SchedulerManager::GetNextOccurrence(now, slot, true);
    status.Happening = SchedulerManager::IsHappening(now, status);
    return status;
}
} // namespace

int CharacterHuntInstanceData::CurrentLetterIndex() const {
    const CharacterHuntModel* model = Model();
    // A closed hunt reports the whole word as spelt, whatever the profile holds: for "ruby" the
    // index is 4, one past the last letter.
    if (Closed)
        return static_cast<int>(CurrentWord.value_or("").size());
    return model ? model->CurrentLetterIndex : 0;
}

CharacterHuntManager::CharacterHuntManager()
    : _logger(LogChannels::Engine("CharacterHuntManager", LogLevel::Error | LogLevel::Info)) {}

void CharacterHuntManager::Initialize() {
    // A merge may bring another name's progress, which must not be read against the name held here.
    AppManagers::Profiles().OnProfileLoaded.Add(this, &CharacterHuntManager::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, &CharacterHuntManager::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &CharacterHuntManager::Refresh);
}

// Leaves CurrentWord standing until the next Refresh, which needs it to notice that a hunt has
// just ended. Closed is reset here because ApplyEventData, which sets it otherwise, does not run
// when no event selects a set.
void CharacterHuntManager::ClearEventData() {
    _characterHuntSet.clear();
    _characterHuntEventId.clear();
    CharacterHuntInstance.Closed = false;
}

// Compares the occurrence's start date with the one stored in the profile. Seven days later gives
// 7 and resets the progress; the same date gives 0 and keeps it; seven days earlier gives -7 and
// closes the hunt without touching the stored progress.
void CharacterHuntManager::ApplyEventData(const CharacterSetSelectionData& selectionData, const TimeSlotStatus& status,
                                          const std::string& eventId) {
    CharacterHuntModel* model = Model();
    const DateTime start = status.StartTime.Date();
    // The names of a weekend already played are not paid again when the clock comes back to it.
    CharacterHuntInstance.Closed = model && (start - model->CurrentEventStart).Days() <= -1;
    if (model && (start - model->CurrentEventStart).Days() >= 1) {
        // Storing the new start is what makes the next processing of this occurrence count as the
        // same one; without it the progress would be reset each time.
        model->CurrentEventStart = start;
        model->CurrentWordIndex = 0;
        model->CurrentLetterIndex = 0;
        model->HasCompletedPreviousCharacter = false;
        // The pending entries are positions in the old sequence and would point at other names in
        // the new one.
        model->ClearPendingcharacterRewards();
        BuildCharacterHuntSet(&selectionData);
    } else if (_characterHuntSet.empty()) {
        // The stored progress is kept, but the sequence lives in memory and is empty after a start
        // or after ClearEventData.
        BuildCharacterHuntSet(&selectionData);
    }
    _characterHuntEventId = eventId;
}

void CharacterHuntManager::BuildCharacterHuntSet(const CharacterSetSelectionData* selectionData) {
    _characterHuntSet.clear();
    const Shared<CharacterHuntData> data = Data();
    if (!selectionData || !data)
        return;
    const auto set = std::ranges::find_if(data->Sets, [&](const Shared<CharacterSetData>& candidate) {
        return candidate && candidate->ID == selectionData->Set;
    });
    if (set == data->Sets.end())
        return;
    // A named empty vector lets the reference below bind to either side without a copy or a
    // temporary.
    const std::vector<std::string> none;
    const std::vector<std::string>& fillers = data->FillerSet ? data->FillerSet->Characters : none;
    // Checked before anything is added, so that the loop below can index the fillers without a
    // test and a set is not left half built.
    const bool hasFreePlaces = std::ranges::any_of((*set)->Characters, &std::string::empty);
    if (hasFreePlaces && fillers.empty()) {
        _logger.ErrorFormat("The character set {0} has free places and there are no fillers; there is no hunt.",
                            selectionData->Set);
        return;
    }
    const int fillerCount = static_cast<int>(fillers.size());
    // The double modulo keeps the start in range for a negative index as well: with 3 fillers, 7
    // starts at 1 and -1 starts at 2. Without fillers the division is avoided, and the 0 goes
    // unused because no place is free.
    int filler = fillerCount > 0 ? ((selectionData->Index % fillerCount) + fillerCount) % fillerCount : 0;
    for (const std::string& id : (*set)->Characters) {
        std::string character = id;
        if (character.empty()) {
            character = fillers[static_cast<size_t>(filler)];
            // Wraps round, so fillers repeat when there are more free places than fillers:
            // starting at 1 of 3, four places take 1, 2, 0, 1.
            filler = (filler + 1) % fillerCount;
        }
        // A rejected id takes no place, so the names after it move up by one. The id is stored
        // with its own casing; Refresh converts it again.
        if (ToHuntWord(character, _logger, _loggedWords))
            _characterHuntSet.push_back(std::move(character));
    }
}

void CharacterHuntManager::Refresh() {
    // Read before the word is replaced, so that the characters are refreshed once more when the
    // hunt has just ended and neither word nor event remains.
    const bool hadWord = CharacterHuntInstance.CurrentWord.has_value();
    const bool hasEvent = !_characterHuntEventId.empty();
    const CharacterHuntModel* model = Model();
    const Shared<CharacterHuntData> data = Data();
    // Without a model the index is -1, which fails the range test below and leaves no current
    // word.
    const int index = model ? model->CurrentWordIndex : -1;
    CharacterHuntInstance.CurrentWord =
        index >= 0 && index < std::ssize(_characterHuntSet)
            ? ToHuntWord(_characterHuntSet[static_cast<size_t>(index)], _logger, _loggedWords)
            : std::nullopt;
    CharacterHuntInstance.CurrentReward = data ? data->Reward : nullptr;
    // HasCompletedHunt reads the word assigned above, so this test must come after it. A closed
    // hunt counts as completed and gets no mark.
    if (CharacterHuntInstance.CurrentWord && !HasCompletedHunt())
        CharactersManager::AddCharacterNotification(*CharacterHuntInstance.CurrentWord, UINotificationType::Event,
                                                    GetCharacterHuntTimeStatus().EndTime);
    if (hadWord || hasEvent)
        AppManagers::Characters().ForceRefreshAvailableCharacters();
}

TimeSlotStatus CharacterHuntManager::GetCharacterHuntTimeStatus() const {
    return AppManagers::LiveEvents().GetTimeStatusForEvent(_characterHuntEventId);
}

// Static, since it must also answer from the game data alone. An event already applied takes
// precedence over the search.
TimeSlotStatus CharacterHuntManager::FindCharacterHuntTimeStatus() {
    const std::string& processed = AppManagers::CharacterHunt().GetCharacterHuntEventId();
    if (!processed.empty())
        return AppManagers::CharacterHunt().GetCharacterHuntTimeStatus();
    const Shared<LiveEventDataCollection> events = GameDataManager::Instance().LiveEvents();
    if (!events)
        return TimeSlotStatus::NotHappening;
    for (const auto& [id, event] : events->Events) {
        const Shared<TimeSlotData> slot = event ? event->TimeSlot() : nullptr;
        if (!slot)
            continue;
        const TimeSlotStatus status = PlainStatusOf(*slot);
        // The selection belongs to the occurrence, not to the event, so an event that is happening
        // is still passed over when its present occurrence selects no set.
        const Shared<RecurringLiveEventData> occurrence = event->GetRecurringData(status.Occurrence);
        if (status.Happening && occurrence && occurrence->CharacterSetSelection)
            return status;
    }
    return TimeSlotStatus::NotHappening;
}

// Advances one letter and, on the last one, pays, queues the name's position and moves on. With
// "ruby" the fourth pickup takes the index from 3 to 4, where no letter is left.
void CharacterHuntManager::CharacterHuntLetterPickedUp() {
    CharacterHuntModel* model = Model();
    if (!model || HasCompletedHunt())
        return;
    model->IncrementLetterIndex();
    // Taken before the listeners run. Progress is raised while the finished name is still current,
    // because the banner reads the word and the index at that moment.
    const bool completed = HasCompletedHunt();
    NotifyCharacterHuntProgress();
    if (!completed)
        return;
    // Kept apart because Refresh replaces the current word before the completion is announced.
    LastCharacterCompleted = CurrentWord();
    if (const Shared<RewardItemData> reward = CharacterHuntInstance.CurrentReward)
        AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::ZodovEzuzavo, false);
    // Must precede IncrementWordIndex, as it records the position of the name just completed.
    model->AddPendingCharacterRewards(model->CurrentWordIndex);
    model->HasCompletedPreviousCharacter = true;
    CharactersManager::RemoveCharacterNotification(LastCharacterCompleted, UINotificationType::Event);
    // The cap is the last valid position, 3 for a sequence of four names.
    model->IncrementWordIndex(static_cast<int>(_characterHuntSet.size()) - 1);
    Refresh();
    NotifyCharacterHuntCompleted();
}

// In a sequence of three names, positions 0 and 1 can be skipped and position 2 cannot.
bool CharacterHuntManager::CanSkipCharacter() const {
    const CharacterHuntModel* model = Model();
    return model && CharacterHuntInstance.CurrentWord && !CharacterHuntInstance.Closed &&
           model->CurrentWordIndex + 1 < static_cast<int>(_characterHuntSet.size());
}

void CharacterHuntManager::CharacterHuntCharacterSkipped() {
    // A panel left open past the event's end would otherwise store -1, the cap of an empty sequence.
    if (!CanSkipCharacter())
        return;
    Skip();
}

// Requires CanSkipCharacter(), which also guarantees the model dereferenced here.
void CharacterHuntManager::Skip() {
    CharacterHuntModel& model = *Model();
    // The mark is removed first, while CurrentWord() still names the character being left.
    CharactersManager::RemoveCharacterNotification(CurrentWord(), UINotificationType::Event);
    model.IncrementWordIndex(static_cast<int>(_characterHuntSet.size()) - 1);
    model.HasCompletedPreviousCharacter = false;
    model.NotifyChanges();
    Refresh();
}

CharacterHuntManager::SkipResult CharacterHuntManager::TrySkipWithCurrency(ShortfallOffer shortfall) {
    const Shared<Currency> cost = GetCharacterHuntSkipCost();
    if (!CanSkipCharacter() || !cost)
        return SkipResult::Unavailable;
    // The skip is handed to the shop as an action, with its condition beside it, and is not run
    // here directly.
    const PurchaseEventData result = AppManagers::Shop().Pay({.Price = *cost,
                                                              .Origin = RewardOrigin::ZodovEzuzavo,
                                                              .CanHappen = [this] { return CanSkipCharacter(); },
                                                              .Act = [this] { Skip(); },
                                                              .Shortfall = std::move(shortfall)});
    switch (result.Status) {
    case PurchaseStatus::Success: return SkipResult::Skipped;
    case PurchaseStatus::InsufficientFunds: return SkipResult::NotEnoughCurrency;
    default: return SkipResult::Unavailable;
    }
}

bool CharacterHuntManager::IsSkipByAdOffered() const {
    if (!CanSkipCharacter())
        return false;
    const Shared<AdPlacementData> placement =
        AdPlacementsManager::GetAdPlacementData(AdPlacementOptionsId::SkipCharacterID);
    // The null test comes first because the cap check uses the placement.
    return placement && !AppManagers::AdPlacements().IsAdPlacementCapped(placement) &&
           AppManagers::Characters().GetCharacter(CurrentWord());
}

// Ignores case because the current word has been lowered, while the caller's id may not be.
bool CharacterHuntManager::IsCurrentHuntCharacter(std::string_view characterId) const {
    return CharacterHuntInstance.CurrentWord && !HasCompletedHunt() &&
           EqualsIgnoreCase(*CharacterHuntInstance.CurrentWord, characterId);
}

// The position was queued by CharacterHuntLetterPickedUp and indexes the sequence that
// GetCharacterSet returns.
int CharacterHuntManager::HandleCharacterHuntRewardClaimed() {
    CharacterHuntModel* model = Model();
    return model ? model->DequeueNextPendingCharacterReward() : -1;
}

Shared<Currency> CharacterHuntManager::GetCharacterHuntSkipCost() const {
    const Shared<CharacterHuntData> data = Data();
    return data ? data->SkipCost : nullptr;
}

// Gives 0 without a model, unlike Refresh, which uses -1 there to have no word.
int CharacterHuntManager::GetCurrentWordIndex() const {
    const CharacterHuntModel* model = Model();
    return model ? model->CurrentWordIndex : 0;
}

VORN_ENUM(CharacterHuntManager::SkipResult, Skipped, NotEnoughCurrency, Unavailable);

} // namespace VORN::Tarnox
