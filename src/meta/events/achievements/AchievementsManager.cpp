/*
 * Live progress sits in `Achievement` objects that are thrown away and rebuilt whenever a profile
 * is loaded or merged or the game data is processed. The definitions give the tiers, goals and
 * rewards, and the profile's `AchievementState` entries give the tier and progress to resume from.
 * Changes are made on the live objects first, and `SaveState` then copies what has advanced into
 * the profile. Trophy achievements differ: their progress is derived from the profile's trophies,
 * matched through a set whose id equals the achievement's type.
 */
#include "meta/events/achievements/AchievementsManager.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/BoardsManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/achievements/Achievement.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/events/AchievementsModel.h"
#include "records/events/TrophiesModel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AchievementCollectedEvent.h"

#include <algorithm>

namespace VORN::Tarnox {

namespace {

// Read afresh on each call, because the current profile can be replaced; callers that may run
// before one is loaded check for null.
ProfileModel* Profile() {
    return AppManagers::Profiles().Current.get();
}

// Used to match trophy set ids with achievement types, which may differ in case. Strings of
// different length never match.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Copies the current tier's goal and reward into the achievement. It must not run once all tiers
// are collected: `CurrentTier` then equals the number of tiers and `at` would throw, so both
// callers check `IsAchievementCompleted` first.
void SetTier(Achievement& achievement) {
    const AchievementTierData& tier = achievement.Definition->Tiers.at(achievement.CurrentTier);
    achievement.Goal = tier.Goal;
    achievement.NextReward = tier.Reward;
}
} // namespace

// The manager.

void AchievementsManager::Initialize() {
    // Nothing is built here. Profile and game data may arrive in either order, so each arrival
    // tries a rebuild, and the list fills once both are there.
    AppManagers::Profiles().OnProfileLoaded.Add(this, &AchievementsManager::PrepareAchievements);
    AppManagers::Profiles().OnProfileMerged.Add(this, &AchievementsManager::PrepareAchievements);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &AchievementsManager::PrepareAchievements);
    // Each board granted counts at once, also where no scene tracks the achievements.
    BoardsManager& boards = AppManagers::Boards();
    // Both events lead to a full recount, so neither the board nor the order in which they come
    // matters.
    boards.OnBoardAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { CountOwnedBoards(); });
    boards.OnBoardUpgradeAdded.Add(this, [this](const BoardUpgradeIdentifier&, RewardOrigin) { CountOwnedBoards(); });
}

// Sets the progress to the size of the inventory instead of adding one, so repeated calls cannot
// count a board twice. With no profile, or no such achievement in the list, it does nothing.
void AchievementsManager::CountOwnedBoards() {
    const ProfileModel* profile = Profile();
    const Shared<Achievement> achievement = GetAchievement("OwnBoards");
    if (!profile || !achievement)
        return;
    achievement->Progress = static_cast<int>(profile->Boards->OwnedBoards.size());
    SaveState();
}

void AchievementsManager::PrepareAchievements() {
    // Cleared before the checks, so that without a profile or data no achievement of an earlier
    // profile remains. Screens that still hold an old object keep it alive, but it is no longer
    // the one that is saved.
    _achievements.clear();
    const ProfileModel* profile = Profile();
    const Shared<AchievementDataCollection> data = GameDataManager::Instance().Achievements();
    if (!profile || !data)
        return;
    for (const Shared<AchievementData>& definition : data->Achievements) {
        if (!definition)
            continue;
        // Code that indexes by tier relies on this exact count, so a definition with too few or
        // too many tiers is dropped as a whole.
        if (std::ssize(definition->Tiers) != Achievement::MaximumTiers) {
            _logger.ErrorFormat("The achievement {0} has {1} tiers instead of {2}; it is left out.", definition->Type,
                                definition->Tiers.size(), Achievement::MaximumTiers);
            continue;
        }
        // An achievement skipped here is also skipped by `SaveState`, so its saved tier and
        // progress stay untouched and are picked up again by a rebuild after the profile allows
        // it.
        if (definition->RequiresFacebook() && !profile->AllowsSocialRewards())
            continue;
        const Shared<AchievementState> state = profile->Achievements->GetByType(definition->Type);
        auto achievement = New<Achievement>();
        achievement->Definition = definition;
        // The upper bound is inclusive because a tier equal to `MaximumTiers` means that all are
        // collected. A larger saved tier is brought down to that, a negative one up to 0, and a
        // missing state starts at 0.
        achievement->CurrentTier = state ? std::clamp(state->Tier, 0, Achievement::MaximumTiers) : 0;
        for (const AchievementTierData& tier : definition->Tiers)
            achievement->TierGoals.push_back(tier.Goal);
        // The trophies decide, not the stored number, so the saved state is overwritten with 0 or
        // 1 before the progress is read from it below.
        if (definition->IsTrophy() && state)
            state->Progress = GetTrophyAchievementProgress(definition->Type);
        // A completed achievement gets no goal, reward or progress here; there is no further tier
        // to read them from.
        if (!achievement->IsAchievementCompleted()) {
            achievement->Progress = state ? state->Progress : 0;
            SetTier(*achievement);
        }
        achievement->NotifiedTier = achievement->GetCurrentActiveTier() - 1;
        _achievements.push_back(std::move(achievement));
    }
    RefreshProgressRatios();
    CountOwnedBoards();
    // Raised last, so listeners find the whole list filled and the board count already saved.
    AchievementsUpdated.Raise();
}

// Searches in game data order and returns the first match. Unlike the trophy set lookup, this
// comparison is case-sensitive.
Shared<Achievement> AchievementsManager::GetAchievement(std::string_view type) const {
    const auto found =
        std::ranges::find_if(_achievements, [type](const auto& achievement) { return achievement->Type() == type; });
    return found == _achievements.end() ? nullptr : *found;
}

void AchievementsManager::CollectAchievement(std::string_view type) {
    // The screen may hold an object of a list that was rebuilt since: the current one of that type is what pays.
    const Shared<Achievement> achievement = GetAchievement(type);
    const Shared<AchievementDataCollection> data = GameDataManager::Instance().Achievements();
    if (!achievement || !data || !data->GetData(type))
        return;
    // This check is what stops a double payment: after a collection the tier has moved on, and the
    // next one must be completed before anything is paid again.
    if (achievement->IsAchievementCompleted() || !achievement->IsTierCompleted())
        return;
    // A tier without a reward still moves on; it just pays nothing.
    if (achievement->NextReward)
        AppManagers::Rewards().AddRewardToWallet(achievement->NextReward, RewardOrigin::Achievement);
    // The reward is already in the wallet, so a failing analytics event is only logged. If the
    // exception escaped, the tier would not advance and could be collected again.
    try {
        AppManagers::Analytics().LogEvent(
            AchievementCollectedEvent().Configure(achievement->Type(), achievement->Goal, achievement->CurrentTier,
                                                  achievement->NextReward ? achievement->NextReward->Value : 0));
    } catch (const std::exception& error) {
        _logger.Warning(error.what());
    }
    // Advanced only after the payment and the event, since both read the tier being collected.
    ++achievement->CurrentTier;
    achievement->NotifiedTier = achievement->GetCurrentActiveTier() - 1;
    if (!achievement->IsAchievementCompleted()) {
        SetTier(*achievement);
        // Without kept progress the next tier counts from 0; with it, a progress of 12 that
        // finished a goal of 10 already stands at 12 towards the next goal.
        if (!achievement->KeepsProgressBetweenTiers())
            achievement->Progress = 0;
        // The set's trophies are removed so that the next tier has to be earned with new ones.
        // After the last tier this is not reached and they stay.
        if (achievement->IsTrophy())
            if (const auto set = GetTrophySet(type))
                Profile()->Trophies->RemoveTrophySet(set->Targets);
    }
    SaveState();
    // Comes after the tier, progress and trophies have changed, as the ratio is worked out from
    // them.
    RefreshProgressRatios();
}

// Goes through every listed achievement and writes only what has moved forward, then notifies once
// for the whole pass, and not at all if nothing changed.
void AchievementsManager::SaveState() {
    ProfileModel* profile = Profile();
    const Shared<AchievementDataCollection> data = GameDataManager::Instance().Achievements();
    if (!profile || !data)
        return;
    AchievementsModel& model = *profile->Achievements;
    bool changed = false;
    for (const Shared<AchievementData>& definition : data->Achievements) {
        const Shared<Achievement> achievement = definition ? GetAchievement(definition->Type) : nullptr;
        if (!achievement)
            continue;
        Shared<AchievementState> state = model.GetByType(definition->Type);
        // A first save creates the entry, which counts as a change even when the progress is still
        // 0.
        if (!state) {
            state = New<AchievementState>(AchievementState{.Type = definition->Type});
            model.Achievements.push_back(state);
            changed = true;
        }
        int progress = achievement->Progress;
        // For kept progress the saved value is a floor: with 8 saved and 5 live, 8 is what gets
        // written if the tier rises.
        if (achievement->KeepsProgressBetweenTiers())
            progress = std::max(progress, state->Progress);
        // Lower progress is written only together with a higher tier. With 8 saved at tier 0, a
        // collection that resets to 0 at tier 1 is stored as 0 and 1, while a plain drop from 8 to
        // 3 in the same tier is not stored.
        if (state->Progress < progress || state->Tier < achievement->CurrentTier) {
            state->Progress = progress;
            state->Tier = achievement->CurrentTier;
            changed = true;
        }
    }
    if (!changed)
        return;
    model.NotifyChanges();
    AchievementsStateSaved.Raise();
}

// Returns a copy of the list, empty when the data is not loaded. Entries may be null, so callers
// check each one.
std::vector<Shared<TrophyData>> AchievementsManager::GetTrophySets() const {
    const Shared<TrophyDataCollection> sets = GameDataManager::Instance().TrophySets();
    return sets ? sets->Sets : std::vector<Shared<TrophyData>>();
}

Shared<TrophyData> AchievementsManager::GetTrophySet(std::string_view setId) const {
    for (const Shared<TrophyData>& set : GetTrophySets())
        if (set && EqualsIgnoringCase(set->Id, setId))
            return set;
    return nullptr;
}

// Joins the targets in data order; a target that is in two sets appears twice.
std::vector<std::string> AchievementsManager::GetAllTrophyTargets() const {
    std::vector<std::string> targets;
    for (const Shared<TrophyData>& set : GetTrophySets())
        if (set)
            targets.insert(targets.end(), set->Targets.begin(), set->Targets.end());
    return targets;
}

// The missing set is thrown and caught right here so that it takes the same path as an error from
// the trophies: logged, reported with its cause attached, and counted as no progress.
int AchievementsManager::GetTrophyAchievementProgress(std::string_view setId) const {
    try {
        const Shared<TrophyData> set = GetTrophySet(setId);
        if (!set)
            throw InvalidOperationException(Format("There is no trophy set {0}.", setId));
        return Profile()->Trophies->IsSetComplete(set->Targets) ? 1 : 0;
    } catch (const std::exception&) {
        const std::string message = Format("Error while trying to fetch progress for trophy achievement {0}.", setId);
        _logger.Error(message);
        FirebaseCrashlyticsWrapper::LogException(
            std::make_exception_ptr(TarnoxException(message, std::current_exception())));
        return 0;
    }
}

void AchievementsManager::RefreshProgressRatios() {
    for (const Shared<Achievement>& achievement : _achievements)
        achievement->ProgressRatio = GetProgressRatio(*achievement);
}

float AchievementsManager::GetProgressRatio(const Achievement& achievement) const {
    float earned = static_cast<float>(achievement.Progress);
    float goal = static_cast<float>(achievement.Goal);
    if (achievement.IsTrophy()) {
        const Shared<TrophyData> set = GetTrophySet(achievement.Type());
        const ProfileModel* profile = Profile();
        earned = set && profile ? static_cast<float>(profile->Trophies->CountEarnedTrophies(set->Targets)) : 0;
        goal = set ? static_cast<float>(set->Targets.size()) : 0;
    }
    // A finished achievement reloads with no goal, and an empty set has nothing to earn.
    if (goal <= 0)
        return 1;
    return std::clamp(earned / goal, 0.0f, 1.0f);
}

} // namespace VORN::Tarnox
