#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "core/TimeSpan.h"
#include "foundation/logging/Log.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/TopRunResult.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VORN::Tarnox {

class TopRunGroup;
class TopRunModel;
struct ChallengeScore;
struct TopRunData;
struct TournamentMetaPlayer;
struct TournamentResponse;
struct TopRunClaimedEvent;

enum class TopRunStatus { Default, Refreshing, Ready };

/// What `GetGroupStatus` makes of a group.
enum class TopRunGroupStatus { Default, Active, Expired, Unclaimed, Claimed };

/// Runs the weekly country tournament: keeps the player's group of the week from the backend, ranks it, lets runs raise
/// the player's score, and pays the finished week's medal before moving to the next group. Its lasting state is the
/// profile's `TopRunModel`. Owned by `AppManagers` for the life of the process; main thread only. Several refreshes may
/// overlap; only group creation is throttled.
class TopRunManager : public Trackable, public IChallengeProgressProvider {
public:
    static constexpr std::string_view FallbackCountry = "cz";
    /// Added to a group's end, which is then rounded up to the minute; also what a 412 answer adds.
    static constexpr int ExpirationBufferSeconds = 30;
    static constexpr TimeSpan RequestRetryMinTime = TimeSpan::FromSeconds(5);

    TopRunManager();
    ~TopRunManager() override;

    void Initialize();

    /// The tournament's country: the one chosen before, else the consent region when the game lists it, else "cz".
    /// It is kept from the first answer on. Empty before a profile is loaded.
    std::string CurrentCountry() const;
    /// From the next group on. A country that the game data does not list is refused with a warning; the pending one
    /// again withdraws the choice.
    void SetWantedCountry(std::string_view country);
    static Shared<TopRunData> Data();
    /// Whether the game's data lists the code.
    static bool IsListedCountry(std::string_view country);
    /// The flag's picture of a listed country, else the generic flag: a code from outside never names an asset.
    static std::string FlagSpriteId(std::string_view country);
    /// Scores go to the backend only while the account is linked to Facebook.
    bool IsScoreShared() const;
    /// The text key of a bracket's name; empty for an unknown bracket.
    static std::string GetBracketName(std::string_view bracketId);

    bool ShouldUpdateTopRun() const;
    /// Fetches the player's group and makes it the active one; false without a network or a group.
    Task<bool> FetchAndSetTournamentAsync(bool forceUpdate);
    /// Pays the finished week's medal, once, and moves to the next week's group. None when nothing waits.
    Task<std::optional<TopRunResult>> CollectTopRunReward();
    /// The rivals whose score is above both the player's best and `currentScore`, in ranking order.
    void GetRunMilestone(Milestones& milestones, int64_t currentScore) const;

    // As a score provider of the challenges' tracker.
    bool UpdateLocalChallengeProgress(const ChallengeRunResult& run) override;
    bool ShouldSubmitProgress() const override;
    std::vector<ChallengeScore> PackChallengeProgressForSubmission() const override;
    void OnProgressSubmitSuccess() override;
    void OnProgressSubmitFailed() override;

    TopRunGroupStatus GetGroupStatus(const TopRunGroup* group) const;
    TopRunStatus Status() const { return _status; }

    Event<> OnTopRunStatusChanged;
    Shared<TopRunGroup> ActiveTopRun; ///< Null before the first group and after a failed replacement.

private:
    Task<TournamentResponse> FetchTournamentAsync();
    Task<bool> SetTournamentAsync(TournamentResponse response);
    Task<Shared<TopRunGroup>> CreateTournamentAsync();
    void ProcessTopRunGroup(const Shared<TopRunGroup>& group);
    void SetActiveTopRunGroup(const Shared<TopRunGroup>& group);
    void CheckUnsubmittedScore(TopRunGroup& group);
    void SetStatus(TopRunStatus status);
    /// Null without a profile.
    static TopRunModel* Model();

    TopRunStatus _status = TopRunStatus::Default;
    std::unique_ptr<TopRunClaimedEvent> _topRunClaimedEvent;
    Log _logger;
    DateTime _nextUpdate;
    DateTime _lastCreateAttempt;
};

} // namespace VORN::Tarnox
