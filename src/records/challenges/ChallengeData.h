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

    std::string Id; ///< Required; nothing reads it yet.
    /// Required; a scheduler time slot's id. An unknown one never happens, so the set is never live.
    std::string TimeSlotId;
    /// Required, one or more entry ids, run one after another from the slot's start; an unknown id ends the set there.
    std::vector<std::string> ChallengesIds;
    Shared<RequirementsCollection> Participation; ///< May be absent; nothing reads it yet.

private:
    ReferenceCacheKey _challengesIdsKey;
};

/// How required scores are scaled for players from some base score multiplier up.
struct MultiplierMapping {
    int ScoreMultiplierMinimum = 0; ///< Required; the row with the highest minimum at or below the player's applies.
    /// Required; the factor on each tier's score, e.g. 1.5. At or below 0 every tier needs a score of 0.
    float RequirementsMultiplier = 0;
    int MultiplierRounding = 0; ///< Required; scores round down to a multiple of it. Below 1 for none.
};

/// A challenge of the world tour, the daily challenge or a coin meter. Dates are the client's local time.
class ChallengeData {
public:
    /// From the set that runs at `date`; outside every set, from the fallbacks. `statusOf` gives a slot's status now,
    /// `lastOccurrenceOf` its running, last or next occurrence, from which the fallbacks count their days.
    LiveChallengeEntry GetChallengeEntryForDate(DateTime date, SlotStatusLookup statusOf,
                                                SlotStatusLookup lastOccurrenceOf) const;
    LiveChallengeEntry GetChallengeEntryForDate(DateTime date, SlotStatusLookup statusOf) const {
        return GetChallengeEntryForDate(date, statusOf, statusOf);
    }
    Shared<ChallengeSet> GetChallengeSetForDate(DateTime date, SlotStatusLookup statusOf) const;
    /// The fallbacks take turns every 24 hours from the end of the last set. There is none long before that.
    LiveChallengeEntry GetFallBackChallenge(DateTime date, SlotStatusLookup lastOccurrenceOf) const;
    /// Empty for a challenge without sets. Needs the last set's slot as it last or next runs, not only while it runs.
    std::optional<DateTime> GetLatestChallengeSetEndDate(SlotStatusLookup lastOccurrenceOf) const;
    const std::vector<Shared<ChallengeSetEntry>>& FallbackChallenges() const;

    /// The row for the player's base score multiplier; a factor of 1 without rounding when none applies.
    Tarnox::MultiplierMapping GetRequirementsMultiplier(int baseScoreMultiplier) const;
    bool VisibilityRequirementValidate() const;
    bool IsEnabled() const { return ChallengeEnabled && VisibilityRequirementValidate(); }

    std::string Id; ///< The section's key; unique, found ignoring case. Copied into each instance.
    /// "Daily", "Meter" or "City"; an unknown or missing name reads as no kind (0). Copied into each instance.
    ChallengeKind Kind{};
    /// A city id that the instance's progress requires; empty for any city, "default" for the featured (else built-in).
    std::string TargetCity;
    /// A challenge id, such as the coin meter of a daily challenge, that the end screen passes on; empty for none.
    std::string RelatedChallenge;
    Shared<Tarnox::MilestoneDisplayData> MilestoneDisplayData; ///< How its run milestones look; may be absent.
    /// In order of time; the last one's end starts the fallbacks. Empty: only the fallbacks, and those never start.
    std::vector<Shared<ChallengeSet>> SeasonChallengeSets;
    /// Entry ids, one per day after the last set; an unknown id gives no entry on its days. Empty for none.
    std::vector<std::string> FallbackChallengesIds;
    /// One or more rows; with none, or none that applies, the tiers keep their scores.
    std::vector<Tarnox::MultiplierMapping> MultiplierMapping;
    std::string MatchmakingId;     ///< The backend's group kind; empty for none. Copied into each instance.
    bool ChallengeEnabled = false; ///< Required; false turns the challenge off whatever its requirements say.
    bool Default = false;          ///< It counts in ordinary runs, while no other challenge is played.
    /// May be absent for open access; copied into each instance, where it also sets the base multiplier needed.
    Shared<RequirementsCollection> AccessRequirement;
    Shared<RequirementsCollection> VisibilityRequirement; ///< May be absent for always visible.
    int SunsetPeriodInSeconds = 0; ///< How long unclaimed rewards outlast the end; 0 for ever. Nothing reads it yet.
    Shared<ChallengeUIData> UI;    ///< May be absent for the screens' own looks.
    Shared<CurrencyConversionData> CooldownSkipCost; ///< May be absent; nothing reads it yet.

private:
    ReferenceCacheKey _fallbackChallengesIdsKey;
};

struct DefaultChallengeHintData {
    Shared<RunHint> HoverboardHint; ///< Required; for challenges that count only on a board. Nothing reads it yet.
};

/// What all challenges share.
struct CommonChallengeData {
    DefaultChallengeHintData DefaultHints;   ///< Required.
    Shared<Currency> DefaultSkipStageValue;  ///< May be absent; nothing reads it yet.
    int MinHoursBetweenChallengesPopups = 4; ///< Hours, 0 or more; nothing reads it yet.
    /// May be absent to keep the listed prices; scales a skip's price by the rest that is left. Nothing reads it yet.
    Shared<CurrencyConversionData> SkipCooldownConfiguration;
    /// May be absent: then no stage opens early. The price in `SkipStageCurrency` of opening the next stage now, by
    /// the seconds left until it opens.
    Shared<CurrencyConversionData> SkipStageConfiguration;
    /// May be absent: then no stage opens early. Only its currency type is read; an unknown one is free.
    Shared<Currency> SkipStageCurrency;
};

/// The game-data section "challenges".
struct ChallengeDataCollection {
    CommonChallengeData Common; ///< Required.
    /// Required, may be empty; nothing reads it yet.
    std::vector<Shared<ChallengeUiCategory>> ChallengeUiCategories;
    OrderedMap<std::string, Shared<EliteChallenge>> EliteChallenges; ///< Required, may be empty; by elite id.
    std::vector<Shared<ChallengeData>> Challenges; ///< Required, may be empty; of two with one id, the first is found.
    /// May be absent; the entries that sets and fallbacks name by id.
    std::vector<Shared<ChallengeSetEntry>> ChallengeDefinitions;

    void RegisterReferences() const;
    /// Ignores case.
    Shared<ChallengeData> GetById(std::string_view challengeId) const;
    const std::vector<Shared<ChallengeSetEntry>>& GetChallengeDefinitions() const { return ChallengeDefinitions; }
    const OrderedMap<std::string, Shared<EliteChallenge>>& GetEliteChallenges() const { return EliteChallenges; }
};

} // namespace VORN::Tarnox
