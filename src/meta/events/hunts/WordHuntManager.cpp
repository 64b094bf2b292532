/*
 * Picks the day's word from the time slot's occurrence and the reward from the player's streak,
 * then counts collected letters against that word. Refresh recomputes the derived state in
 * WordHuntInstance after a profile load, a merge or a game data pass, while the letter index and
 * streak stay in the profile. A pickup changes only the profile's progress, so word and reward
 * hold until the next Refresh.
 */
#include "meta/events/hunts/WordHuntManager.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "meta/economy/RewardsManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "records/events/HuntData.h"
#include "records/events/WordHuntData.h"
#include "records/events/WordHuntModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

#include <cmath>

namespace VORN::Tarnox {

namespace {

Shared<WordHuntData> Data() {
    const Shared<HuntData> hunts = GameDataManager::Instance().Hunts();
    return hunts ? hunts->WordHunt : nullptr;
}

WordHuntModel* Model() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    return profile && profile->WordHunt ? profile->WordHunt.get() : nullptr;
}

/// Not happening for a missing slot. Before a profile is current (while an old one is imported), the slot's plain
/// occurrence, as a slot without an event start has.
TimeSlotStatus StatusOf(const Shared<TimeSlotData>& slot) {
    if (!slot)
        return TimeSlotStatus::NotHappening;
    if (AppManagers::Profiles().Current)
        return SchedulerManager::GetTimeSlotStatus(slot);
    const DateTime now = AppCore::Time().ClientTime();
    TimeSlotStatus status = SchedulerManager::GetNextOccurrence(now, *slot, true);
    status.Happening = SchedulerManager::IsHappening(now, status);
    return status;
}
} // namespace

int WordHuntInstanceData::CurrentLetterIndex() const {
    const WordHuntModel* model = Model();
    // Reporting the full length makes a closed word show as spelt out.
    if (Closed)
        return static_cast<int>(CurrentWord.value_or("").size());
    return model ? model->CurrentLetterIndex : 0;
}

// Lowers the word before testing it, so "Ruby" gives "ruby" while "ny-7" gives nothing.
std::optional<std::string> ToHuntWord(std::string_view word, const Log& log, std::set<std::string>& logged) {
    std::string lower = ToLower(word);
    if (!lower.empty() && std::ranges::all_of(lower, [](char letter) { return letter >= 'a' && letter <= 'z'; }))
        return lower;
    // The insertion succeeds only the first time, which limits the log to one entry. The key is
    // the lowered form, so "NY-7" and "ny-7" share it. The caller owns the set.
    if (logged.insert(lower).second)
        log.ErrorFormat("The hunt's word \"{0}\" is empty or has a character other than the letters a to z; it is "
                        "skipped.",
                        word);
    return std::nullopt;
}

WordHuntManager::WordHuntManager()
    : _logger(LogChannels::Engine("WordHuntManager", LogLevel::Error | LogLevel::Info)) {}

void WordHuntManager::Initialize() {
    AppManagers::Profiles().OnProfileLoaded.Add(this, &WordHuntManager::Refresh);
    AppManagers::Profiles().OnProfileMerged.Add(this, &WordHuntManager::Refresh);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &WordHuntManager::Refresh);
}

int WordHuntManager::GetCurrentWordIndex() const {
    const Shared<WordHuntData> data = Data();
    const TimeSlotStatus status = data ? StatusOf(data->TimeSlot()) : TimeSlotStatus::NotHappening;
    return status.Happening ? status.Occurrence : 0;
}

// While the slot is not happening the index is 0, so the first word is chosen.
std::optional<std::string> WordHuntManager::GetCurrentWord() const {
    const Shared<WordHuntData> data = Data();
    if (!data || data->Words.empty())
        return std::nullopt;
    // Negative occurrences become 0 before the cast, which would otherwise turn them into huge
    // values. The list then repeats: occurrence 12 of 5 words takes index 2.
    const size_t index = static_cast<size_t>(std::max(GetCurrentWordIndex(), 0)) % data->Words.size();
    return ToHuntWord(data->Words[index], _logger, _loggedWords);
}

void WordHuntManager::Refresh() {
    WordHuntModel* model = Model();
    const Shared<WordHuntData> data = Data();
    if (!model || !data)
        return;
    const DateTime now = AppCore::Time().ClientTime();
    const Shared<TimeSlotData> slot = data->TimeSlot();
    const TimeSlotStatus status = StatusOf(slot);
    if (data->Words.empty() || data->RewardProgression.empty())
        _logger.Error("The word hunt has no words or no rewards; there is no hunt.");
    const bool absent = data->Words.empty() || data->RewardProgression.empty();

    WordHuntInstance.CurrentWord = absent ? std::nullopt : GetCurrentWord();
    // The minimum date makes WordHuntTimeLeft negative while no slot is running.
    WordHuntInstance.NextWordTime = status.Happening ? status.EndTime : DateTime::MinValue();
    // The day's check may break the streak, so the reward is chosen after it.
    model->SetCurrentWord(WordHuntInstance.CurrentWord.value_or(""), now);
    // Whole dates are compared, so an earlier hour on the same day does not close the hunt. It
    // comes after SetCurrentWord, which is given the clock for the day's check.
    WordHuntInstance.Closed = now.Date() < model->LastCheckedDate.Date();
    // This is -1 for an empty list, but the clamp below is reached only when there are rewards.
    // With 7 of them, a streak of 0 takes the first and a streak of 9 takes index 6.
    const int lastReward = static_cast<int>(data->RewardProgression.size()) - 1;
    WordHuntInstance.CurrentReward =
        absent ? nullptr
               : data->RewardProgression[static_cast<size_t>(std::clamp(model->CurrentStreak, 0, lastReward))];
    // The profile can be dereferenced because a non-null model was found in it above.
    if (slot)
        AppManagers::Scheduler().ObserveTimeSlot(now, slot, *AppManagers::Profiles().Current);
}

void WordHuntManager::WordHuntLetterPickedUp() {
    WordHuntModel* model = Model();
    if (!model || HasCompletedHunt())
        return;
    model->IncrementLetterIndex();
    // Decided before the listeners are told, so nothing they do can change whether this pickup
    // pays.
    const bool completed = HasCompletedHunt();
    NotifyLetterUpdated();
    if (!completed)
        return;
    // Uses the reward chosen by the last Refresh; the streak raised below counts from the next
    // one. The finished word stays current, so further pickups stop at the first test.
    if (const Shared<RewardItemData> reward = WordHuntInstance.CurrentReward)
        AppManagers::Rewards().AddRewardToWallet(reward, RewardOrigin::WordHunt, false);
    model->IncrementStreak();
    NotifyWordHuntCompleted();
}

void WordHuntManager::NotifyWordHuntCompleted() {
    OnWordHuntCompleted.Raise(); // The analytics event controller reports it, with the run's segment.
}

std::vector<Shared<RewardItemData>> WordHuntManager::GetWordHuntRewards() const {
    const Shared<WordHuntData> data = Data();
    return data ? data->RewardProgression : std::vector<Shared<RewardItemData>>();
}

} // namespace VORN::Tarnox
