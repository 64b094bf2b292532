#pragma once

#include "core/Cancellation.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "foundation/logging/Log.h"
#include "meta/challenges/ChallengeAccess.h"
#include "meta/challenges/ChallengeKindSetsMapping.h"
#include "meta/challenges/ChallengeProgressSnapshot.h"
#include "meta/challenges/ChallengeProgressTracker.h"
#include "meta/challenges/IChallengeProgressProvider.h"
#include "meta/economy/Spending.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeRunResult.h"
#include "records/challenges/EliteRewardTierData.h"
#include "records/challenges/Milestone.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/ProductIds.h"
#include "records/economy/RewardItemData.h"
#include "services/accounts/backend/ChallengeResponse.h"
#include "services/accounts/backend/ChallengeScore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

class AuthManager;
class BoardsManager;
class ChallengeModel;
class CharactersManager;
class CitiesManager;
class InGameNotificationsManager;
class ProfileManager;
class RewardsManager;
class SchedulerManager;
class ScoreMultiplierManager;
class ShopManager;
class TopRunManager;
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
struct ChallengeGroup;
struct ChallengeMetaPlayer;
struct ChallengeUIData;
struct Currency;
struct PurchaseEventData;
struct RunHint;
struct SkinnableItemData;

/// Where the player stands with a challenge's elite part.
enum class EliteChallengeStatus { Ineligible = 0, Eligible = 1, Joined = 2 };

/// What the analytics hear of a challenge's tiers: (instance, tier, its index).
using ChallengeAnalyticsEvent = Event<Shared<ChallengeInstanceData>, Shared<RewardTierData>, int>;
using EliteChallengeClaimedAnalyticsEvent = Event<Shared<ChallengeInstanceData>, Shared<EliteRewardTierData>, int>;
using EliteChallengeJoinedAnalyticsEvent = Event<Shared<ChallengeInstanceData>>;

/// Runs the city, daily, coin-meter and elite challenges: turns game data into the player's instances in the
/// profile, keeps them in step with the data and the clock, and answers the screens, the run and the popups. Owned by
/// `AppManagers`, which hands it the managers that it reaches (`Collaborators`) at `Initialize`. Main thread only. It
/// reaches the game data through `GameDataManager`, the backend through `AppServices` and the clock through `AppCore`.
class ChallengeManager : public Trackable, public IChallengeProgressProvider {
public:
    static constexpr std::string_view NotEnoughMultiplier = "ui.challengeCity.challengeLocked";
    static constexpr std::string_view MultiplierPack = ProductIds::MultiplierPack;
    static constexpr std::string_view WelcomePack = ProductIds::WelcomePack;
    static constexpr std::string_view DailyChallengeId = "dailyChallenge";
    static constexpr std::string_view NewChallengeNotification = "challenge.newChallenge";
    /// The colour schema that the challenges' milestones take.
    static const Type& ChallengeColorSchemaType();

    using Instance = Shared<ChallengeInstanceData>;
    using Instances = std::vector<Instance>;

    /// The managers that it reaches, each living as long as the game.
    struct Collaborators {
        Ref<ProfileManager> Profiles;
        Ref<CitiesManager> Cities;
        Ref<SchedulerManager> Scheduler;
        Ref<ScoreMultiplierManager> ScoreMultiplier;
        Ref<InGameNotificationsManager> Badges;
        Ref<AuthManager> Auth;
        Ref<TopRunManager> TopRun;
        Ref<ShopManager> Shop;
        Ref<RewardsManager> Rewards;
        Ref<CharactersManager> Characters;
        Ref<BoardsManager> Boards;
    };

    ChallengeManager();

    // Life and reconciliation.
    /// Keeps `collaborators` and subscribes to them.
    void Initialize(Collaborators collaborators);
    /// The current challenge stays: it follows its id to the instance the new profile holds, if any.
    void HandleProfileLoaded();
    void HandleProfileMerged() { HandleProfileLoaded(); }
    void HandleGameData();
    /// Drops the stored instances that the game data no longer holds, or that are neither running nor pending.
    void CheckProfileChallenges();
    /// True when some challenge got a new instance.
    bool BuildFromGameData();
    bool BuildChallengeFromGameData(const ChallengeData& challengeData);
    /// Builds it and then, in turn, the challenges it names as related; each id once.
    bool BuildChallengeAndRelatedFromGameData(std::string_view challengeId);
    static int GetRoundedScoreRequirement(int baseRequirementScore, float multiplier, int rounding);
    void UpdateNewChallengeNotification(bool newChallengeAvailable);
    void RemoveNewChallengeNotifications();
    void NotifyOnClearChallenge(const Instance& instanceData) { OnClearChallenge.Raise(instanceData); }

    // Competitors and submission.
    /// The challenge's competitor group: the cached one while fresh, else the backend's. Null without an instance, a
    /// matchmaking id or the player's qualifying, on a failure or a cancellation.
    Task<Shared<ChallengeGroup>> FetchChallengeGroup(std::string challengeId, CancellationToken ctx = {});
    /// The cached group while it has fresh users, else the backend's latest, else a new one when that has expired or
    /// there is none. Throws `OperationCanceledException` once `token` is cancelled.
    Task<Shared<ChallengeGroup>> ShowOrRequestCompetitorsAsync(std::string challengeId, Instance challengeInstance,
                                                               CancellationToken token = {});
    /// Sends the unsent scores first, so that the backend forms the group on them. Null on a failure.
    Task<Shared<ChallengeGroup>> CreateChallengeGroupAsync(std::string challengeId, Instance challengeInstance,
                                                           CancellationToken token = {});
    Task<ChallengeResponse> RequestChallengeGroup(std::string challengeId) const;
    /// Finds the player's own entry (adds one when absent), numbers the others and caches the group. Null when there
    /// is no group: nothing is cached.
    Shared<ChallengeGroup> HandleGroupReceived(const std::string& challengeId, Shared<ChallengeGroup> challengeGroup,
                                               const ChallengeInstanceData& challengeInstance);
    /// The cached group of the challenge, or null.
    Shared<ChallengeGroup> GetChallengeGroup(std::string_view challengeId) const;
    /// A new entry for the player, with the instance's score, to place the player's marker; not cached.
    Shared<ChallengeMetaPlayer> GetDummyMePlayer(const ChallengeInstanceData& challengeInstance) const;
    /// The id under which the backend keeps the challenge's scores and groups: the id, "_" and the player's country.
    static std::string GetSubmissionChallengeId(std::string_view challengeId);
    /// The account is linked to Facebook; without that no challenge score is sent.
    bool IsScoreShared() const;
    bool ShouldSubmitProgress() const override;
    /// One score for each instance with a matchmaking id, changed or not.
    std::vector<ChallengeScore> PackChallengeProgressForSubmission() const override;
    void OnProgressSubmitSuccess() override;

    // Lookups; the lists are new, in the profile's order.
    /// Null for an empty or unknown id.
    Instance GetChallenge(std::string_view challengeId) const;
    bool TryGetChallenge(std::string_view challengeId, Instance& challengeInstanceData) const;
    Instances GetAllChallenges() const;
    Instances GetCurrentChallenges() const { return GetAllChallenges(); }
    Instances GetCurrentChallengesByKind(ChallengeKind kind) const;
    Instances GetActiveChallenges() const;
    Instances GetMainChallenges() const;
    Instances GetActiveMainChallenges() const;
    bool IsRelatedChallenge(const ChallengeInstanceData& challenge) const;
    bool IsRelatedChallenge(std::string_view challengeId, Instance& parentChallenge) const;
    bool HasAnyActiveChallenge() const;
    bool IsRunning(const ChallengeInstanceData& instanceData) const;
    bool HasPendingChallenge(std::string_view challengeId) const;
    bool HasPendingChallenge(const Instance& challengeInstance) const;
    /// It has ended with rewards to claim, itself or down its related challenges.
    bool NeedsToClaimPreviousChallenge(const Instance& challengeInstance) const;
    /// Null when the game data lacks the id.
    Shared<ChallengeUIData> GetChallengeUIData(std::string_view challengeId) const;
    static void SortChallenges(Instances& challenges);
    /// By their UI order, ascending; negative when the first comes first.
    static int CompareChallenges(const ChallengeInstanceData& challenge1, const ChallengeInstanceData& challenge2);
    DateTime GetCurrentSetEndDate(std::string_view challengeId) const;
    /// A tier's index in the first instance with a tier to claim; -1 for none.
    int GetFirstUnclaimedOrReadyChallengeIndex() const;

    // Access and item cooldowns.
    bool DoesPlayerQualify(const ChallengeInstanceData& instance) const { return Access.DoesPlayerQualify(instance); }
    AccessState GetAccessState(const ChallengeInstanceData& instance) const { return Access.GetAccessState(instance); }
    /// Of `instanceData` when it is one of the city's challenges, else of the city's first; `None` when the city has
    /// none. A city may hold a free challenge beside a paid one, and each is judged by its own access.
    AccessState GetAccessState(const ChallengeInstanceData& instanceData, const std::string& targetCity) const;
    /// While bought time is left.
    bool IsAccessGranted(const ChallengeInstanceData& instanceData) const;
    /// Seconds of bought access left; negative once it has run out.
    double GetTimeLeftInChallenge(const ChallengeInstanceData& instanceData) const;
    void PurchaseChallengeAccess(ChallengeInstanceData& challengeInstance, const Shared<Currency>& payout,
                                 float durationHours);
    /// Gives back a purchase whose city has not loaded; once.
    void RefundAccessTransaction(ChallengeInstanceData& challengeInstance, const Shared<Currency>& payout);
    Instance GetChallengeInTargetCity(std::string_view targetCity) const;
    bool IsAccessInTargetCityFree(std::string_view targetCity) const;
    /// Seconds; 0 when the city has no challenge.
    double GetAccessToTargetCityTimeLeft(std::string_view targetCity) const;
    /// Whether `SkipCooldown` can end a rest in that challenge: it is still there, with its requirements and model.
    bool CanSkipCooldown(const std::string& challengeId) const;
    /// Ends the item's rest in that challenge at once and reports success to `result`. The caller has charged the
    /// price already, through a payment that asked `CanSkipCooldown`; `OnSkipCooldown` names it.
    void SkipCooldown(const std::string& challengeId, const std::string& itemId, bool isBoard,
                      const Delegate<PurchaseEventData>& result, bool alternativeCost);
    bool IsChallengeItem(const SkinnableItemData& itemData) const { return GetChallengeForItem(itemData) != nullptr; }
    /// The first running challenge that requires the item; null when none.
    Instance GetChallengeForItem(const SkinnableItemData& itemData) const;
    /// The bundle to offer a player short of score multiplier; empty for none.
    std::string GetActiveBundleId() const;
    bool IsProductValidForBundle(std::string_view value) const;

    // Popups and conditions.
    /// The challenge that the challenge-started popup presents; null for none.
    Instance GetNextChallengeToShow() const;
    Instance GetChallengeFromLastSeenPopup() const;
    bool ShouldShowChallengeFTUE(const ChallengeInstanceData& challengeInstance) const;
    void MarkChallengeFTUEAsSeen(const ChallengeInstanceData& challengeInstance);
    bool ShowNotificationsByChallenge(const ChallengeInstanceData& instance) const;
    std::vector<ChallengeKindSetsMapping> GetChallengeKindActiveSetMapping(std::string_view targetCity = {}) const;

    // Play.
    void SetCurrentChallenge(const Instance& challenge);
    /// The instance now stored under the current challenge's id: a new day's or entry's instance, built while the
    /// player is still in its city, takes over from the one that the player travelled for. Null once none is stored.
    Instance GetCurrentChallenge() const { return CurrentChallenge(); }
    bool HasCurrentChallenge() const { return CurrentChallenge() != nullptr; }
    void DisableCurrentChallenge();
    /// At a run's start, of the current challenge; without one the last snapshot stays.
    void TakeProgressSnapshot();
    const Shared<ChallengeProgressSnapshot>& LastChallengeProgressSnapshot() const { return _snapshot; }
    /// Rests the run's character and board, as the current challenge asks.
    void SetCurrentChallengeFinish(const ChallengeRunResult& run);
    bool UpdateLocalChallengeProgress(const ChallengeRunResult& run) override;
    bool UpdateChallengeInstanceProgress(std::string_view challengeId, ChallengeInstanceData& challengeInstance,
                                         const ChallengeRunResult& run);
    /// Runs count for it now: it runs, the player qualifies, it is the current one (the everyday ones while none
    /// is), and the run meets its progress requirements.
    bool IsChallengeActive(const ChallengeInstanceData& challengeInstance) const;
    static int64_t ScoreForRun(ChallengeSuccessParameter successParameter, const ChallengeRunResult& run);
    /// Keeps a staged challenge from scoring past its current stage.
    static int64_t ClampStageChallenge(const ChallengeInstanceData& challengeInstance, int64_t newScore);
    bool UpdateChallengeInstance(ChallengeInstanceData& challengeInstance, std::string_view challengeId,
                                 int64_t newScore);
    /// Unlocks the locked tiers that the score reaches.
    void UpdateRewardStates(ChallengeInstanceData& challengeInstance, std::string_view challengeId, int64_t score);
    void UpdateLastSeenScore(ChallengeInstanceData& challenge, int64_t score);
    /// For each challenge that the run counts for, its current stage's locked tiers in order, then its elite part's
    /// unlocking while that is locked.
    void GetRunMilestones(Milestones& list) const;
    /// Of one challenge; none while runs do not count for it.
    std::optional<Milestones> GetChallengeMilestones(const ChallengeInstanceData& challengeInstance) const;
    /// Null for an unknown challenge, or one without a look for its milestones.
    Shared<MilestoneDisplayData> GetMilestoneDisplayData(std::string_view challengeId) const;
    /// The board hint of a current challenge that counts only on a board.
    void GetRunHints(std::vector<RunHint>& hints) const;

    // Claims, stages and elite.
    /// Pays the tier's rewards into the wallet, on every call; only the first marks it claimed. With `eliteTiers` the
    /// tier is one of the elite part's. A `groupId` of -1 takes any stage.
    RewardList ClaimReward(const Instance& challengeInstance, RewardTierData& rewardTier, int tierIndex,
                           bool eliteTiers, int groupId);
    /// Claims every tier that needs no ad: the elite ones first, then the others.
    RewardList GetFreeClaimableRewards(const Instance& challengeInstance);
    /// Of the elite tiers only, or of the others only.
    RewardList GetFreeClaimableRewards(const Instance& challengeInstance, bool eliteTiers);
    /// Of the challenge and its related challenge, merged by reward.
    RewardList GetClaimAllRewards(const Instance& challengeInstance);
    /// The last tier of the highest stage: its claimed reward, else the one it would give; null without tiers.
    /// `wasAvailable`, when given, tells whether that is the tier's own reward rather than its fallback.
    Shared<RewardItemData> GetFinalStageReward(const ChallengeInstanceData& challengeInstance,
                                               bool* wasAvailable = nullptr) const;
    /// Multiplies the rewards of a tier claimed with its optional ad.
    void TestForOptionalMultiplier(RewardTierData& tier);
    void MarkAdTierAsSeen(ChallengeInstanceData& instanceData);
    /// After the rewards of a claim of all: drops the ended instance and its ended related one, and builds anew.
    void RemoveIfNeeded(const Instance& challengeInstance);
    /// Moves a staged challenge to its next stage, re-scaling the later stages to a changed base multiplier; false in
    /// the last stage.
    bool IncreaseChallengeGroup(ChallengeInstanceData& instanceData);
    /// Opens `challenge`'s next stage now, for `skipPrice`: an ad price is free, another is taken from the wallet
    /// when it can afford it, and a short wallet opens the offer as `shortfall` says. The stage opens in the same
    /// operation as the charge (`IncreaseChallengeGroup`); a challenge that is no longer the profile's, or is in its
    /// last stage, is charged nothing and answers `Error`. `purchaseCallback` hears the outcome after both.
    void SkipStage(const Shared<Currency>& skipPrice, const Delegate<PurchaseEventData>& purchaseCallback,
                   Shared<ChallengeInstanceData> challenge, ShortfallOffer shortfall = {});
    /// The instance's first tier equal to `tierData`; null for none.
    Shared<RewardTierData> GetTierFromInstance(const ChallengeInstanceData& challengeInstance,
                                               const RewardTierData& tierData) const;
    /// A current stage's tier in `Unclaimed`, or an ended one's elite tier; else the same test on its related one.
    bool HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instanceData) const;
    EliteChallengeStatus GetEliteChallengeStatus(const ChallengeInstanceData& instanceData) const;
    /// Whether its elite part is unlocked.
    bool GetEliteChallengeEligibility(const ChallengeInstanceData& instanceData) const;
    /// The score that unlocks its elite part; -1 without one.
    int GetRequiredEliteScore(const ChallengeInstanceData& instanceData) const;
    /// Whether the player may join its elite challenge.
    bool IsEliteEligible(const ChallengeInstanceData& instanceData) const {
        return GetEliteChallengeEligibility(instanceData);
    }
    /// Joins its elite part; the first join raises `OnEliteChallengeJoined`.
    void JoinEliteChallenges(const Instance& instanceData);
    /// Unlocks the highest elite tier that the score reaches, while the player takes part.
    void TryUnlockEliteReward(ChallengeInstanceData& instanceData);
    /// A running challenge offers that outfit as a reward; `challenge` is the first that does, else null.
    bool IsChallengeRewardCharacter(std::string_view characterId, std::string_view outfitId, Instance& challenge) const;
    bool IsChallengeRewardBoard(std::string_view boardId, std::string_view upgradeId, Instance& challenge) const;
    /// The reward as the first running challenge now offers it: its primary while available, else its fallback.
    Shared<RewardItemData> FindCharacterReward(const CharacterOutfitIdentifier& characterOutfit,
                                               Instance& rewardChallenge) const;
    Shared<RewardItemData> FindBoardReward(const BoardUpgradeIdentifier& boardUpgrade, Instance& rewardChallenge) const;
    /// The challenge-started popup leaves out the everyday challenges.
    static bool ShouldSkipPopupForChallenge(const ChallengeInstanceData& challengeInstanceData) {
        return challengeInstanceData.Default;
    }

    /// It and its related challenge, when that exists, have every tier claimed.
    bool IsCompleteAndClaimed(const ChallengeInstanceData& instanceData) const {
        const Instance related = GetChallenge(instanceData.RelatedChallenge);
        return instanceData.IsCompleteAndClaimed() && (!related || related->IsCompleteAndClaimed());
    }

    /// The current profile's, or null before one is loaded.
    ChallengeModel* Model() const;

    ChallengeProgressTracker ProgressTracker;
    ChallengeAccess Access;

    ChallengeAnalyticsEvent OnChallengeRewardUnlocked;
    ChallengeAnalyticsEvent OnChallengeRewardCollected;
    EliteChallengeJoinedAnalyticsEvent OnEliteChallengeJoined;
    EliteChallengeClaimedAnalyticsEvent OnEliteChallengeRewardCollected;
    Event<std::string, RewardState> OnChallengeUpdated;
    Event<std::string, Shared<Currency>> OnSkipCooldown;
    Event<Instance> OnClearChallenge;
    Event<Instance> OnChallengeGroupUpdated;
    Event<Instance> OnChallengeStartedFirstTime;
    Event<> OnUpdateChallengeNotifications;
    Event<> OnCurrentChallengeChanged;

private:
    /// The client's local time.
    static DateTime Now();
    bool NeedsToClaimPreviousChallenge(const Instance& challengeInstance, std::vector<std::string>& visited) const;
    /// Removes the stored instance and the group cached for it.
    void RemoveInstance(const std::string& challengeId);
    const Instance& CurrentChallenge() const;

    Collaborators _with;                ///< All null before `Initialize`.
    mutable Instance _currentChallenge; ///< Follows its id to the instance stored under it; see GetCurrentChallenge.
    Shared<ChallengeProgressSnapshot> _snapshot;
    /// Fetched since the app started, by challenge id; never stored.
    std::map<std::string, Shared<ChallengeGroup>, std::less<>> _challengeGroups;
    Log _logger;
};

} // namespace VORN::Tarnox
