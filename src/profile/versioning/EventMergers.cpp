// What a player keeps of their progress in missions and events when two devices meet. A field that is not named stays
// the device's.

#include "profile/versioning/MergeGameSnapshot.h"
#include "profile/versioning/MergeRules.h"
#include "profile/versioning/ModelMergers.h"
#include "records/challenges/ChallengeModel.h"
#include "records/challenges/TopRunModel.h"
#include "records/challenges/UnsubmittedScore.h"
#include "records/events/AchievementsModel.h"
#include "records/events/CalendarInstanceData.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/CharacterHuntModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntRewardState.h"
#include "records/events/TrophiesModel.h"
#include "records/events/WordHuntModel.h"

namespace VORN::Tarnox {
namespace {

using namespace MergeRules;

// In these mergers `source` is the device's model, changed in place, and `other` is the cloud's.
// Here the higher mission set wins, and only equal sets are merged mission by mission.
class MissionsModelMerger final : public TypedModelMerger<MissionsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        if (other.CurrentMissionSet < source.CurrentMissionSet)
            return;
        if (other.CurrentMissionSet > source.CurrentMissionSet) {
            // Emptied so that the loop below appends the cloud's missions instead of merging them
            // into those of a lower set.
            source.ActiveMissions.clear();
            Take(source, other, &Model::CurrentMissionSet, &Model::MissionSetLastAdsCheckUpdateTime,
                 &Model::CurrentSkipWithAdsMission);
            // With the cloud at set 5 this becomes 6.
            source.ScoreMultiplierLastVisit = other.CurrentMissionSet + 1;
        }
        KeepHighest(source.MissionSetLastAdsCheckUpdateTime, other.MissionSetLastAdsCheckUpdateTime);

        auto& missions = source.ActiveMissions;
        // Missions are paired by position, and the loop ends at the cloud's first empty slot. An
        // empty slot on the device stays empty.
        for (size_t i = 0; i < other.ActiveMissions.size() && other.ActiveMissions[i]; ++i) {
            const Shared<MissionEntry>& theirs = other.ActiveMissions[i];
            // A mission that is taken over counts all its progress as claimed: at a progress of
            // 30, ClaimedProgress becomes 30 too.
            if (i >= missions.size())
                missions.emplace_back(theirs)->ClaimedProgress = theirs->Progress;
            else if (missions[i])
                missions[i]->Merge(*theirs);
        }
    }
};

// Pairs achievements by type, not by position, so the two lists may differ in order and length.
// One that the device lacks is added as the cloud has it.
class AchievementsModelMerger final : public TypedModelMerger<AchievementsModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        for (const auto& theirs : other.Achievements) {
            if (!theirs)
                continue;
            if (const auto ours = source.GetByType(theirs->Type))
                ours->Merge(*theirs);
            else
                source.Achievements.push_back(theirs);
        }
    }
};

// A trophy earned on either side stays earned.
class TrophiesModelMerger final : public TypedModelMerger<TrophiesModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        MergeUnion(source.TrophiesEarned, other.TrophiesEarned);
    }
};

// The cloud's run wins unless its start date is unset or, in the same tournament, its score is
// lower. It wins even when its tournament is the older one, which is why the device's score may
// have to be put aside.
class TopRunModelMerger final : public TypedModelMerger<TopRunModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        const bool isSameTournament = source.StartDate == other.StartDate;
        if (isSameTournament ? other.CurrentScore < source.CurrentScore : other.StartDate == DateTime())
            return;
        // A score from a tournament that the cloud has not seen yet is handed in later.
        if (other.StartDate < source.StartDate && source.CurrentScore > 0)
            source.UnsubmittedScore = {source.CurrentScore, gameSnapshot.DateTime, source.CurrentTopScoreMetadata};
        // Must come after the lines above, as it overwrites the score and date that they read.
        // With 500 points from the 8th here and 900 from the 1st in the cloud, 500 becomes the
        // unsubmitted score and 900 the current one.
        Take(source, other, &Model::StartDate, &Model::CurrentScore, &Model::CurrentCountry, &Model::PreviousBracket,
             &Model::PreviousScore, &Model::NextCountry, &Model::HasUnclaimedReward, &Model::LastClaimedStartDate,
             &Model::CurrentTopScoreMetadata);
    }
};

// For a challenge on both sides the higher MultiplierOnStart decides, then the later start; only
// instances that agree in both have their states merged.
class ChallengeModelMerger final : public TypedModelMerger<ChallengeModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        MergeOrKeepCustom(source.ChallengeInstances, other.ChallengeInstances, [&](auto& ours, const auto& theirs) {
            if (ours->MultiplierOnStart > theirs->MultiplierOnStart)
                return;
            // A start at or after the snapshot's time does not count as newer, so with equal
            // multipliers such an instance is not taken.
            const bool isNewer = theirs->StartDate > ours->StartDate && theirs->StartDate < gameSnapshot.DateTime;
            // Multipliers of 3 here and 5 in the cloud take the cloud's instance, whatever the
            // dates.
            if (ours->MultiplierOnStart < theirs->MultiplierOnStart || isNewer)
                ours = theirs;
            else if (ours->StartDate == theirs->StartDate)
                MergeStates(*ours, *theirs);
        });
    }

    static void MergeStates(ChallengeInstanceData& source, const ChallengeInstanceData& other) {
        KeepHighest(source.CurrentScore, other.CurrentScore);
        // Tiers are paired by index, which works only for lists of equal length; otherwise the
        // device's tiers stay as they are.
        if (source.RewardTiers.size() == other.RewardTiers.size()) {
            for (size_t i = 0; i < source.RewardTiers.size(); ++i) {
                RewardTierData& ours = *source.RewardTiers[i];
                const RewardTierData& theirs = *other.RewardTiers[i];
                // State and rewards move together, so that a tier's rewards belong to its state.
                if (ours.State < theirs.State)
                    Take(ours, theirs, &RewardTierData::State, &RewardTierData::Rewards);
            }
        }

        // The cloud's elite challenge counts only when the device has none.
        auto& elite = source.EliteChallenge;
        if (!elite)
            elite = other.EliteChallenge;
        // Relies on the score merged above: with 300 here, 800 in the cloud and an unlocking value
        // of 500, the elite challenge opens although this device had not reached it.
        if (!elite || source.CurrentScore < elite->UnlockingValue)
            return;
        elite->Unlocked = elite->Participating = true;
        elite->UpdateEliteChallengeRewards(source.CurrentScore);
    }
};

// Takes the cloud's hunt as a whole or keeps the device's; the tokens of the two are not added up.
class SeasonHuntModelMerger final : public TypedModelMerger<SeasonHuntModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        const std::string& huntId = gameSnapshot.CurrentSeasonHuntId;
        if (huntId.empty() || other.CurrentTimeSlotId != huntId)
            return;
        // A device on another hunt gives way whatever its tokens. In the same hunt the cloud must
        // be strictly ahead, so a tie keeps the device's.
        if (source.CurrentTimeSlotId == huntId && Progress(other) <= Progress(source))
            return;
        Take(source, other, &Model::CollectedTokens, &Model::Rewards, &Model::ShownNewSeasonPopup,
             &Model::CurrentTimeSlotId, &Model::LastUnlockedTierSeen, &Model::HasClaimedFirstSeasonHuntReward);
    }

    // Pairs compare by tokens first and by the last claimed reward only on a tie: (120, 5) beats
    // (120, 3) but loses to (130, 0).
    static std::pair<int, int> Progress(const Model& hunt) {
        return {hunt.CollectedTokens, hunt.GetLastRewardIndexWith(SeasonRewardStatus::Claimed)};
    }
};

// Picks one side's streak, then joins the two if one carried on where the other stopped.
class WordHuntModelMerger final : public TypedModelMerger<WordHuntModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        const DateTime today = gameSnapshot.DateTime.Date();
        const Streak ours(source, today);
        const Streak theirs(other, today);

        // A current streak beats a stale one. If both are current the higher Progress wins, if
        // neither is only the letter index counts, and ties go to the cloud.
        bool takeTheirs = theirs.IsCurrent;
        if (ours.IsCurrent == theirs.IsCurrent)
            takeTheirs = ours.IsCurrent ? theirs.Progress >= ours.Progress
                                        : other.CurrentLetterIndex >= source.CurrentLetterIndex;
        // `ours` and `theirs` hold their own values, so this does not disturb the comparison of
        // dates below.
        if (takeTheirs)
            Take(source, other, &Model::LastCheckedDate, &Model::CurrentStreak, &Model::CurrentLetterIndex);
        if (ours.IsCurrent == theirs.IsCurrent)
            return;

        // A streak that stopped on one device and went on on the other is one streak.
        const Streak& current = takeTheirs ? theirs : ours;
        const Streak& stale = takeTheirs ? ours : theirs;
        // A stale streak of 4 last checked on the 10th runs from 6 to 10, and a current one of 2
        // checked on the 13th from 11 to 13. The gap is 1 day, so the streak becomes 13 - 6 = 7.
        // Had the current one started on the 12th, it would keep its own length.
        if ((current.Start - stale.End).Days() <= 1)
            KeepHighest(source.CurrentStreak, (current.End - stale.Start).Days());
    }

    // The span of a streak, worked out from its last check and its length. Progress weighs one day
    // as 100 letters, so 3 days and letter 2 give 302. A streak is current if its last check was
    // no earlier than yesterday.
    struct Streak {
        Streak(const Model& hunt, DateTime today)
            : Start(hunt.LastCheckedDate.AddDays(-hunt.CurrentStreak)), End(hunt.LastCheckedDate),
              Progress(hunt.CurrentStreak * 100 + hunt.CurrentLetterIndex), IsCurrent((today - End).Days() <= 1) {}

        DateTime Start;
        // Must be declared before IsCurrent, whose initializer reads it.
        DateTime End;
        int Progress;
        bool IsCurrent;
    };
};

// Takes the cloud's hunt as a whole unless it is behind; a tie goes to the cloud.
class CharacterHuntModelMerger final : public TypedModelMerger<CharacterHuntModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot&) const override {
        if (Progress(other) < Progress(source))
            return;
        Take(source, other, &Model::CurrentEventStart, &Model::CurrentWordIndex, &Model::CurrentLetterIndex,
             &Model::HasCompletedPreviousCharacter, &Model::PendingCharacterRewards);
    }

    // The later event start decides before any words do. Within one event, word 2 with letter 5
    // gives 205 and beats word 1 with letter 9, which gives 109.
    static std::pair<DateTime, int> Progress(const Model& hunt) {
        return {hunt.CurrentEventStart, hunt.CurrentWordIndex * 100 + hunt.CurrentLetterIndex};
    }
};

// For a calendar on both sides, a later start that has already passed replaces the device's
// instance, equal starts are merged, and otherwise the device's stays.
class CalendarModelMerger final : public TypedModelMerger<CalendarModel> {
    void MergeInner(Model& source, const Model& other, const MergeGameSnapshot& gameSnapshot) const override {
        MergeOrKeepTrue(source.AssignedCalendars, other.AssignedCalendars);
        MergeOrKeepCustom(source.CalendarInstances, other.CalendarInstances, [&](auto& ours, const auto& theirs) {
            if (theirs->StartTime > ours->StartTime && theirs->StartTime < gameSnapshot.DateTime)
                ours = theirs;
            else if (theirs->StartTime == ours->StartTime)
                MergeStates(*ours, *theirs);
        });
    }

    static void MergeStates(CalendarInstanceData& source, const CalendarInstanceData& other) {
        using Instance = CalendarInstanceData;
        using Day = CalendarRewardStateData;
        // Merged before the checks below, so these fields count even when the rewards turn out to
        // differ.
        KeepHighestOf(source, other, &Instance::WatchedAdsCount, &Instance::TotalClaimsToUnlockMegaReward,
                      &Instance::ShowRealDate, &Instance::MarkAsSeen);
        // Unlike the fields above, this stays set only if both sides have it set.
        source.ExpirationUnlockMegaReward &= other.ExpirationUnlockMegaReward;

        const bool megaRewardsDiffer =
            source.MegaReward && other.MegaReward && !source.MegaReward->Equals(*other.MegaReward);
        // A claim for one set of rewards must not mark another set as claimed, so on a mismatch
        // the daily states and the mega reward's status stay the device's. A mega reward that only
        // one side has is not a mismatch.
        if (megaRewardsDiffer || source.DailyRewardStates.size() != other.DailyRewardStates.size())
            return;
        for (size_t i = 0; i < source.DailyRewardStates.size(); ++i) {
            Day& ours = *source.DailyRewardStates[i];
            const Day& theirs = *other.DailyRewardStates[i];
            // A day whose number of rewards differs keeps the device's state; the rewards
            // themselves are not compared.
            if (ours.Rewards.size() == theirs.Rewards.size())
                KeepHighestOf(ours, theirs, &Day::Status, &Day::ClaimDate, &Day::IsSpecial, &Day::HasPassed);
        }
        KeepHighest(source.MegaRewardStatus, other.MegaRewardStatus);
    }
};

} // namespace

// The mergers are local to this file, so a new one takes effect only when it is added to this
// list.
void ModelMergers::AddEventMergers() {
    Add<MissionsModelMerger, AchievementsModelMerger, TrophiesModelMerger, TopRunModelMerger, ChallengeModelMerger,
        SeasonHuntModelMerger, WordHuntModelMerger, CharacterHuntModelMerger, CalendarModelMerger>();
}

} // namespace VORN::Tarnox
