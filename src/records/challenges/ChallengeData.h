#pragma once

#include "core/DateTime.h"
#include "core/OrderedMap.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/content/KeyReference.h"
#include "records/economy/Currency.h"
#include "records/events/SchedulerData.h"
#include "records/requirements/RequirementsCollection.h"
#include "records/run/RunHint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class ChallengeSet;

/// These are bits, so that kinds can be asked for together.
enum class ChallengeKind { Daily = 1, Meter = 2, City = 4, None = 65536 };

/// The entry that is live at some date.
struct LiveChallengeEntry {
    Shared<ChallengeSetEntry> Entry; ///< Null when there is none.
    DateTime Start;
    Shared<ChallengeSet> Set; ///< Null for a fallback entry.
};

/// Entries that follow each other inside a time slot.
class ChallengeSet {
public:
    Shared<TimeSlotData> TimeSlot() const;
    /// Null at each unknown id.
    const std::vector<Shared<ChallengeSetEntry>>& Challenges() const;
    /// Its slot's status; not happening for an unknown slot.
    TimeSlotStatus GetStatus(SlotStatusLookup statusOf) const;
    /// None once the entries have run out.
    LiveChallengeEntry GetChallengeEntry(DateTime date, SlotStatusLookup statusOf) const;
    /// When its last entry ends.
    DateTime GetEndDate(SlotStatusLookup statusOf) const;

    std::string Id;
    std::string TimeSlotId;
    std::vector<std::string> ChallengesIds;
    Shared<RequirementsCollection> Participation;

private:
    ReferenceCacheKey _challengesIdsKey;
};

/// How required scores are scaled for players from some base score multiplier up.
struct MultiplierMapping {
    int ScoreMultiplierMinimum = 0;
    float RequirementsMultiplier = 0;
    int MultiplierRounding = 0; ///< Below 1 for none.
};

/// A challenge of the world tour, the daily challenge or a coin meter. Dates are the client's local time.
class ChallengeData {
public:
    /// From the set that runs at `date`; outside every set, from the fallbacks.
    LiveChallengeEntry GetChallengeEntryForDate(DateTime date, SlotStatusLookup statusOf) const;
    Shared<ChallengeSet> GetChallengeSetForDate(DateTime date, SlotStatusLookup statusOf) const;
    /// The fallbacks take turns every 24 hours from the end of the last set. There is none long before that.
    LiveChallengeEntry GetFallBackChallenge(DateTime date, SlotStatusLookup statusOf) const;
    /// Empty for a challenge without sets.
    std::optional<DateTime> GetLatestChallengeSetEndDate(SlotStatusLookup statusOf) const;
    const std::vector<Shared<ChallengeSetEntry>>& FallbackChallenges() const;

    /// The row for the player's base score multiplier; a factor of 1 without rounding when none applies.
    Tarnox::MultiplierMapping GetRequirementsMultiplier(int baseScoreMultiplier) const;
    bool VisibilityRequirementValidate() const;
    bool IsEnabled() const { return ChallengeEnabled && VisibilityRequirementValidate(); }

    std::string Id;
    ChallengeKind Kind{};
    std::string TargetCity;       ///< Empty for any city, "default" for the featured one.
    std::string RelatedChallenge; ///< Such as the coin meter that goes with a daily challenge.
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData;
    std::vector<Shared<ChallengeSet>> SeasonChallengeSets; ///< In order of time.
    std::vector<std::string> FallbackChallengesIds;
    std::vector<Tarnox::MultiplierMapping> MultiplierMapping;
    std::string MatchmakingId;
    bool ChallengeEnabled = false;
    bool Default = false; ///< It counts in ordinary runs, while no other challenge is played.
    Shared<RequirementsCollection> AccessRequirement;
    Shared<RequirementsCollection> VisibilityRequirement;
    int SunsetPeriodInSeconds = 0; ///< How long unclaimed rewards outlast the end; 0 for ever.
    Shared<ChallengeUIData> UI;
    Shared<CurrencyConversionData> CooldownSkipCost;

private:
    ReferenceCacheKey _fallbackChallengesIdsKey;
};

struct DefaultChallengeHintData {
    Shared<RunHint> HoverboardHint; ///< For challenges that count only on a board.
};

/// What all challenges share.
struct CommonChallengeData {
    DefaultChallengeHintData DefaultHints;
    Shared<Currency> DefaultSkipStageValue;
    int MinHoursBetweenChallengesPopups = 4;
    Shared<CurrencyConversionData> SkipCooldownConfiguration; ///< Scales a skip's price by the rest that is left.
    Shared<CurrencyConversionData> SkipStageConfiguration;    ///< The price of opening a stage early.
    Shared<Currency> SkipStageCurrency;
};

/// The game-data section "challenges".
struct ChallengeDataCollection {
    CommonChallengeData Common;
    std::vector<Shared<ChallengeUiCategory>> ChallengeUiCategories;
    OrderedMap<std::string, Shared<EliteChallenge>> EliteChallenges;
    std::vector<Shared<ChallengeData>> Challenges;
    std::vector<Shared<ChallengeSetEntry>> ChallengeDefinitions;

    void RegisterReferences() const;
    /// Ignores case.
    Shared<ChallengeData> GetById(std::string_view challengeId) const;
    const std::vector<Shared<ChallengeSetEntry>>& GetChallengeDefinitions() const { return ChallengeDefinitions; }
    const OrderedMap<std::string, Shared<EliteChallenge>>& GetEliteChallenges() const { return EliteChallenges; }
};

} // namespace VORN::Tarnox
