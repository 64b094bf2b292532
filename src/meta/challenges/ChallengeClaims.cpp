/*
 * Pays out challenge rewards and carries a challenge through its stages, its elite part and its
 * removal. A claim for a whole challenge runs from GetClaimAllRewards through the
 * GetFreeClaimableRewards overloads to ClaimReward, which records the tier in the model, raises
 * the events and credits the wallet. Stage changes go through IncreaseChallengeGroup, which
 * SkipStage calls from within a shop payment. The searches at the end look through the active
 * challenges for the one that offers a given outfit or board upgrade.
 */
#include "meta/challenges/ChallengeManager.h"

#include "foundation/common/SystemProvider.h"
#include "meta/challenges/ChallengeParts.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/missions/MissionTargetHelper.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/challenges/ChallengeModel.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/WalletModel.h"
#include "records/menus/InGameNotificationsHelper.h"

#include <algorithm>
#include <functional>

namespace VORN::Tarnox {

using ChallengeParts::GameData;
using ChallengeParts::HasUnclaimedEliteTier;

// Claims one tier and returns what it gave, or nothing without an instance or a model. The tier's
// state is not tested here: the caller picks tiers that are still to be claimed, as
// GetFreeClaimableRewards does. The rewards are worked out before the model marks the tier,
// because the model records them along with the claim.
RewardList ChallengeManager::ClaimReward(const Instance& challengeInstance, RewardTierData& rewardTier, int tierIndex,
                                         bool eliteTiers, int groupId) {
    ChallengeModel* model = Model();
    if (!challengeInstance || !model)
        return {};
    RewardList rewards = RewardsManager::GetClaimableRewardsForTier(rewardTier, groupId);
    model->SetClaimedReward(*challengeInstance, rewardTier, rewards);
    OnChallengeUpdated.Raise(challengeInstance->ChallengeID, RewardState::Claimed);
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        if (const Ref<MissionTargetHelper> missions = systems->GetSystem<MissionTargetHelper>())
            missions->HandleChallengeClaimed(challengeInstance->ChallengeID,
                                             GetChallenge(challengeInstance->ChallengeID).get());
    // The events share the tier with the instance that holds it.
    if (eliteTiers) {
        // The elite tier is found again by address to get its shared pointer. It stays null if the
        // tier is not in this instance's elite list.
        Shared<EliteRewardTierData> elite;
        if (challengeInstance->EliteChallenge)
            for (const Shared<EliteRewardTierData>& tier : challengeInstance->EliteChallenge->RewardTiers)
                if (tier.get() == &rewardTier)
                    elite = tier;
        OnEliteChallengeRewardCollected.Raise(challengeInstance, elite, tierIndex);
    } else {
        // This pointer leads to the tier but counts as an owner of the instance, so a listener
        // that keeps it keeps the whole instance alive.
        OnChallengeRewardCollected.Raise(challengeInstance, Shared<RewardTierData>(challengeInstance, &rewardTier),
                                         tierIndex);
    }
    // The collected events come before this, so their listeners run before these rewards are added
    // to the wallet.
    _with.Rewards->AddRewardsToWallet(rewards, RewardOrigin::DailyChallenge);
    OnUpdateChallengeNotifications.Raise();
    return rewards;
}

// Elite rewards come first in the list, then the regular ones.
RewardList ChallengeManager::GetFreeClaimableRewards(const Instance& challengeInstance) {
    RewardList rewards = GetFreeClaimableRewards(challengeInstance, true);
    const RewardList regular = GetFreeClaimableRewards(challengeInstance, false);
    rewards.insert(rewards.end(), regular.begin(), regular.end());
    return rewards;
}

RewardList ChallengeManager::GetFreeClaimableRewards(const Instance& challengeInstance, bool eliteTiers) {
    RewardList rewards;
    if (!challengeInstance)
        return rewards;
    // Generic because the two lists hold different tier types. The index is the position within
    // its own list, and empty slots count: in a list of null and A, A is claimed with index 1.
    const auto claim = [&](const auto& tiers) {
        for (int index = 0; index < std::ssize(tiers); ++index)
            if (tiers[index] && tiers[index]->IsNonAdsUnclaimed())
                for (const Shared<RewardItemData>& reward :
                     ClaimReward(challengeInstance, *tiers[index], index, eliteTiers, -1))
                    rewards.push_back(reward);
    };
    if (!eliteTiers)
        claim(challengeInstance->RewardTiers);
    else if (challengeInstance->EliteChallenge)
        claim(challengeInstance->EliteChallenge->RewardTiers);
    return rewards;
}

// Claims for the challenge and for the one it names as related; the comparison keeps a challenge
// that names itself from being handled twice. Merging only shapes the returned list, since
// ClaimReward has credited the wallet tier by tier.
RewardList ChallengeManager::GetClaimAllRewards(const Instance& challengeInstance) {
    RewardList rewards = GetFreeClaimableRewards(challengeInstance);
    if (challengeInstance)
        if (const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
            related && related != challengeInstance) {
            const RewardList more = GetFreeClaimableRewards(related);
            rewards.insert(rewards.end(), more.begin(), more.end());
        }
    return RewardsManager::MergeAllRewards(std::move(rewards));
}

Shared<RewardItemData> ChallengeManager::GetFinalStageReward(const ChallengeInstanceData& challengeInstance,
                                                             bool* wasAvailable) const {
    if (wasAvailable)
        *wasAvailable = false;
    // Only a staged challenge has a final stage; its last tier of any other is no stage's prize.
    if (!challengeInstance.IsStagedChallenge())
        return nullptr;
    // The prize is the first reward of the last tier in the highest group.
    const ChallengeInstanceData::Tiers last =
        challengeInstance.GetRewardTiersByGroup(challengeInstance.GetHighestGroupId());
    if (last.empty() || !last.back() || last.back()->Rewards.empty() || !last.back()->Rewards.front())
        return nullptr;
    const RewardWithFallback& reward = *last.back()->Rewards.front();
    // A claimed tier shows what was really given. If that yields nothing, or the tier is not
    // claimed, the available reward is shown. The second call runs only when there is no claimed
    // reward, so wasAvailable is passed last to the call whose reward is returned.
    const Shared<RewardItemData> claimed =
        last.back()->IsClaimed() ? RewardsManager::GetClaimedReward(reward, wasAvailable) : nullptr;
    return claimed ? claimed : RewardsManager::GetAvailableReward(reward, wasAvailable);
}

void ChallengeManager::TestForOptionalMultiplier(RewardTierData& tier) {
    if (!tier.ClaimedWithOptionalMultiplier)
        return;
    tier.ApplyOptionalMultiplier();
    if (ChallengeModel* model = Model())
        model->NotifyChanges();
}

// The event is raised only when the model reports that it marked something, so repeated calls need
// not stir the badges.
void ChallengeManager::MarkAdTierAsSeen(ChallengeInstanceData& instanceData) {
    if (ChallengeModel* model = Model(); model && model->MarkAdTiersAsSeen(instanceData))
        OnUpdateChallengeNotifications.Raise();
}

// Clears away a finished challenge and its finished related one, then lets the game data build
// them anew. Running challenges stay, but the build is tried in either case.
void ChallengeManager::RemoveIfNeeded(const Instance& challengeInstance) {
    ChallengeModel* model = Model();
    if (!challengeInstance || !model)
        return;
    // Copied before anything is removed: the parameter is a reference and may be the model's own
    // entry, which the removal would destroy, while the id is still needed for the build and the
    // badge.
    const std::string id = challengeInstance->ChallengeID;
    if (const Instance related = GetChallenge(challengeInstance->RelatedChallenge);
        related && related != challengeInstance && !IsRunning(*related)) {
        // The local pointer keeps the related instance, and so the id passed by reference, alive
        // during the removal.
        RemoveInstance(related->ChallengeID);
    }
    if (!IsRunning(*challengeInstance))
        RemoveInstance(id);
    model->NotifyChanges();
    // The removal has been announced by now; a successful build changes the model again, so the
    // crew lists are refreshed and a second notice follows.
    if (BuildChallengeAndRelatedFromGameData(id)) {
        _with.Characters->ForceRefreshAvailableCharacters();
        _with.Boards->ForceRefreshAvailableBoards();
        model->NotifyChanges();
    }
    OnUpdateChallengeNotifications.Raise();
    _with.Badges->RemoveNotification(InGameNotificationsHelper::NewChallengeAccessNotification(id),
                                     UINotificationType::Generic);
}

// Moves the challenge to its next group and fits the score requirements still ahead to the
// player's present multiplier. Returns false, with no event, when the model refuses the step.
bool ChallengeManager::IncreaseChallengeGroup(ChallengeInstanceData& instanceData) {
    ChallengeModel* model = Model();
    if (!model || !model->IncreaseGroup(instanceData))
        return false;
    const int multiplier = _with.ScoreMultiplier->BaseMultiplier();
    const Shared<ChallengeDataCollection> data = GameData();
    const Shared<ChallengeData> challenge = data ? data->GetById(instanceData.ChallengeID) : nullptr;
    if (challenge && multiplier != instanceData.MultiplierOnStart) {
        const MultiplierMapping mapping = challenge->GetRequirementsMultiplier(multiplier);
        bool rescaled = false;
        // Requirements are worked out from the original score and not from the last scaled one, so
        // repeated multiplier changes do not pile up. If LastSeenGroupId is 2 after the step,
        // tiers of groups 0 and 1 keep their scores and those of group 2 and up are scaled. An
        // original score below 1 is left alone.
        for (const Shared<RewardTierData>& tier : instanceData.RewardTiers)
            if (tier && tier->GroupId >= instanceData.LastSeenGroupId && tier->OriginalRequiredScore >= 1) {
                tier->RequiredScore = GetRoundedScoreRequirement(
                    tier->OriginalRequiredScore, mapping.RequirementsMultiplier, mapping.MultiplierRounding);
                rescaled = true;
            }
        // The starting multiplier moves only together with the requirements. If no tier was
        // rescaled it keeps its old value, and the next step compares again.
        if (rescaled) {
            instanceData.MultiplierOnStart = multiplier;
            model->SetRewardsScore(instanceData, mapping.RequirementsMultiplier, mapping.MultiplierRounding);
        }
    }
    OnChallengeGroupUpdated.Raise(GetChallenge(instanceData.ChallengeID));
    return true;
}

// Opens the next stage as the act of a payment. The challenge is taken by value, so the instance
// outlives its removal from the model while the payment runs. Without a price or a current profile
// it returns without calling the callback.
void ChallengeManager::SkipStage(const Shared<Currency>& skipPrice, const Delegate<PurchaseEventData>& purchaseCallback,
                                 Shared<ChallengeInstanceData> challenge, ShortfallOffer shortfall) {
    if (!skipPrice || !_with.Profiles->Current)
        return;
    // The stage opens with the charge or nothing is charged: the instance must still be the profile's own (a refresh
    // of the game data may have dropped or rebuilt it) and have a stage after the one it is in.
    const auto canOpen = [this, &challenge] {
        // With a highest group of 3, a challenge in group 2 can open another stage and one in
        // group 3 cannot.
        return challenge && GetChallenge(challenge->ChallengeID) == challenge &&
               challenge->LastSeenGroupId < challenge->GetHighestGroupId();
    };
    // An ad price has been paid by the video: no currency is charged for it.
    const PurchaseEventData result = _with.Shop->Pay({.Price = skipPrice->IsAdCost() ? Currency{} : *skipPrice,
                                                      .CanHappen = canOpen,
                                                      .Act = [this, &challenge] { IncreaseChallengeGroup(*challenge); },
                                                      .Shortfall = std::move(shortfall)});
    if (purchaseCallback)
        purchaseCallback(result);
}

// Compares by content, so a tier that is only a copy still finds its counterpart. Elite tiers are
// not searched.
Shared<RewardTierData> ChallengeManager::GetTierFromInstance(const ChallengeInstanceData& challengeInstance,
                                                             const RewardTierData& tierData) const {
    for (const Shared<RewardTierData>& tier : challengeInstance.RewardTiers)
        if (tier && tier->Equals(tierData))
            return tier;
    return nullptr;
}

// Exclusive rewards count at any time, elite ones only after the challenge has ended. For the
// related challenge only the exclusive rewards are looked at, so its elite tiers alone do not make
// this true.
bool ChallengeManager::HasUnclaimedExclusiveRewards(const ChallengeInstanceData& instanceData) const {
    const auto exclusive = [](const ChallengeInstanceData& instance) {
        return std::ranges::any_of(instance.GetCurrentRewards(),
                                   [](const auto& tier) { return tier && tier->State == RewardState::Unclaimed; });
    };
    if (exclusive(instanceData) || (!IsRunning(instanceData) && HasUnclaimedEliteTier(instanceData)))
        return true;
    const Instance related = GetChallenge(instanceData.RelatedChallenge);
    return related && related.get() != &instanceData && exclusive(*related);
}

EliteChallengeStatus ChallengeManager::GetEliteChallengeStatus(const ChallengeInstanceData& instanceData) const {
    if (!instanceData.EliteChallenge)
        return EliteChallengeStatus::Ineligible;
    // Tested before the running time, so a player who has joined still counts as joined after the
    // end.
    if (instanceData.EliteChallenge->Participating)
        return EliteChallengeStatus::Joined;
    // Once the challenge is over its elite part can no longer be joined, so nothing may offer it as open.
    return instanceData.EliteChallenge->Unlocked && IsRunning(instanceData) ? EliteChallengeStatus::Eligible
                                                                            : EliteChallengeStatus::Ineligible;
}

// Tells only whether the elite part is unlocked. Unlike GetEliteChallengeStatus, it stays true
// after joining and after the challenge has ended.
bool ChallengeManager::GetEliteChallengeEligibility(const ChallengeInstanceData& instanceData) const {
    return instanceData.EliteChallenge && instanceData.EliteChallenge->Unlocked;
}

// A result of -1 means that there is no elite part, so it must not be compared with a score.
int ChallengeManager::GetRequiredEliteScore(const ChallengeInstanceData& instanceData) const {
    return instanceData.EliteChallenge ? instanceData.EliteChallenge->UnlockingValue : -1;
}

// The event follows only a join that the model accepted.
void ChallengeManager::JoinEliteChallenges(const Instance& instanceData) {
    if (ChallengeModel* model = Model(); instanceData && model && model->JoinEliteChallenges(*instanceData))
        OnEliteChallengeJoined.Raise(instanceData);
}

void ChallengeManager::TryUnlockEliteReward(ChallengeInstanceData& instanceData) {
    ChallengeModel* model = Model();
    const Shared<EliteChallengeInstanceData>& elite = instanceData.EliteChallenge;
    if (!model || !elite || !elite->Participating)
        return;
    // Goes from the last tier down and unlocks just the first one the score reaches. With
    // requirements of 100, 200 and 300 and a score of 250, index 2 fails, index 1 is unlocked and
    // index 0 is not passed on. The tiers must rise in score for this to be the highest one
    // reached.
    for (int index = static_cast<int>(elite->RewardTiers.size()) - 1; index >= 0; --index)
        if (const auto& tier = elite->RewardTiers[index]; tier && tier->RequiredScore <= instanceData.CurrentScore) {
            model->UnlockEliteReward(instanceData, index);
            return;
        }
}

namespace {

/// The first running challenge's reward, in tier and entry order, that `matches`.
Shared<RewardItemData> FindReward(const ChallengeManager::Instances& running,
                                  const std::function<bool(const RewardItemData&)>& matches,
                                  ChallengeManager::Instance& rewardChallenge) {
    // Cleared first, so a search that finds nothing does not leave the caller with an earlier
    // challenge. Tiers and entries may be null, but the instances may not.
    rewardChallenge = nullptr;
    for (const ChallengeManager::Instance& instance : running)
        for (const Shared<RewardTierData>& tier : instance->RewardTiers) {
            if (!tier)
                continue;
            for (const Shared<RewardWithFallback>& entry : tier->Rewards) {
                // An entry is matched by the reward it would give at present, so the answer can
                // change with what is available to the player.
                Shared<RewardItemData> reward = entry ? RewardsManager::GetAvailableReward(*entry) : nullptr;
                if (reward && matches(*reward)) {
                    rewardChallenge = instance;
                    return reward;
                }
            }
        }
    return nullptr;
}

} // namespace

Shared<RewardItemData> ChallengeManager::FindCharacterReward(const CharacterOutfitIdentifier& characterOutfit,
                                                             Instance& rewardChallenge) const {
    return FindReward(
        GetActiveChallenges(),
        [&](const RewardItemData& reward) {
            // The kind is tested first, so the outfit id is read only from a character reward.
            return reward.IsCharacter() && reward.GetCharacterOutfitId() == characterOutfit;
        },
        rewardChallenge);
}

Shared<RewardItemData> ChallengeManager::FindBoardReward(const BoardUpgradeIdentifier& boardUpgrade,
                                                         Instance& rewardChallenge) const {
    return FindReward(
        GetActiveChallenges(),
        [&](const RewardItemData& reward) { return reward.IsBoard() && reward.GetBoardUpgradeId() == boardUpgrade; },
        rewardChallenge);
}

// The challenge is an output too: it is set to the one that offers the reward, or to null when the
// answer is false.
bool ChallengeManager::IsChallengeRewardCharacter(std::string_view characterId, std::string_view outfitId,
                                                  Instance& challenge) const {
    return FindCharacterReward(CharacterOutfitIdentifier::FromIDs(std::string(characterId), std::string(outfitId)),
                               challenge) != nullptr;
}

bool ChallengeManager::IsChallengeRewardBoard(std::string_view boardId, std::string_view upgradeId,
                                              Instance& challenge) const {
    return FindBoardReward(BoardUpgradeIdentifier::FromIDs(std::string(boardId), std::string(upgradeId)), challenge) !=
           nullptr;
}

} // namespace VORN::Tarnox
