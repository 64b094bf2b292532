#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"
#include "records/challenges/Milestone.h"

namespace VORN::Tarnox {

class ChallengeInstanceData;
struct ChallengeUIData;
struct PurchaseEventData;
class RunSessionData;
struct RunHint;

enum class AccessState {
    None,
    FreeAccess,
    PurchaseAccessAvailable,
    PurchaseAccessNotAvailable,
    TravelStarted,
    Disabled,
    NotAvailable,
    Gated
};

// TODO(challenges): the submission of scores.
class ChallengeProgressTracker {
public:
    Task<> SubmitChallengesProgress(const RunSessionData* runSession) { co_return; }
};
struct SkinnableItemData;

/// Runs the city, daily and elite challenges. Owned by `AppManagers`.
// TODO(challenges): the manager itself; until then it answers as if the feature had nothing on.
class ChallengeManager : public Trackable {
public:
    void GetRunMilestones(Milestones& list) const {}
    void GetRunHints(std::vector<RunHint>& hints) const {}
    void TakeProgressSnapshot() {}
    void SetCurrentChallengeFinish(const RunSessionData& runSession) {}
    /// An empty city means the challenge's own.
    AccessState GetAccessState(const ChallengeInstanceData&, const std::string& /*city*/ = {}) const {
        return AccessState::None;
    }
    bool IsAccessGranted(const ChallengeInstanceData&) const { return false; }
    /// Seconds.
    float GetAccessToTargetCityTimeLeft(const std::string& /*city*/) const { return 0; }
    void DisableCurrentChallenge() { CurrentChallenge = nullptr; }

    Shared<ChallengeInstanceData> CurrentChallenge; ///< Empty outside a challenge.
    ChallengeProgressTracker ProgressTracker;
    void Initialize() {}
    bool IsChallengeItem(const SkinnableItemData& itemData) const { return false; }
    std::vector<Shared<ChallengeInstanceData>> GetAllChallenges() const { return {}; }
    /// The running challenge that rewards that item; null when none.
    Shared<ChallengeInstanceData> GetChallengeForItem(const SkinnableItemData& itemData) const { return nullptr; }
    bool DoesPlayerQualify(const ChallengeInstanceData&) const { return false; }
    /// Whether the player may join its elite challenge.
    bool IsEliteEligible(const ChallengeInstanceData&) const { return false; }
    // TODO(challenges): whether a running challenge rewards that outfit or upgrade; it names the challenge when so.
    bool IsChallengeRewardCharacter(std::string_view /*characterId*/, std::string_view /*outfitId*/,
                                    Shared<ChallengeInstanceData>& /*challenge*/) const {
        return false;
    }
    bool IsChallengeRewardBoard(std::string_view /*boardId*/, std::string_view /*upgradeId*/,
                                Shared<ChallengeInstanceData>& /*challenge*/) const {
        return false;
    }

    // TODO(challenges): every challenge that the service runs; until then only the current one is known.
    Shared<ChallengeInstanceData> GetChallenge(std::string_view challengeId) const;
    // TODO(challenges): the challenge's looks from the game data; until then none, so the screens keep their own.
    Shared<ChallengeUIData> GetChallengeUIData(std::string_view /*challengeId*/) const { return nullptr; }
    // TODO(challenges): the service's own skip and its report; until then it ends the rest of the item in that
    // instance's requirements and answers Success. The caller has charged the price already.
    void SkipCooldown(const std::string& challengeId, const std::string& itemId, bool isBoard,
                      const Delegate<PurchaseEventData>& result, bool alternativeCost);

    Event<> OnEliteChallengeJoined;
    Event<> OnUpdateChallengeNotifications;
};

} // namespace VORN::Tarnox
