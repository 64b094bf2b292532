#pragma once

#include "core/DateTime.h"
#include "records/challenges/ChallengeSet.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "records/challenges/MultiplierMapping.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/Currency.h"
#include "records/economy/CurrencyConversionData.h"
#include "records/events/SchedulerData.h"
#include "records/requirements/RequirementsCollection.h"

#include <optional>
#include <string>
#include <vector>

namespace VORN::Tarnox {

/// These are bits, so that kinds can be asked for together.
enum class ChallengeKind { Daily = 1, Meter = 2, City = 4, None = 65536 };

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
    int SunsetPeriodInSeconds = 0;                        ///< How long unclaimed rewards outlast the end; 0 for ever.
    Shared<ChallengeUIData> UI;                           ///< May be absent for the screens' own looks.
    Shared<CurrencyConversionData> CooldownSkipCost;      ///< May be absent; nothing reads it yet.

private:
    ReferenceCacheKey _fallbackChallengesIdsKey;
};

} // namespace VORN::Tarnox
