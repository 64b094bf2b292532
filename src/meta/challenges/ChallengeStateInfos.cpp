/*
 * Fills in the behaviour of the challenge navigation states. Lookups go through the challenge
 * manager at the moment of the call, so a state holding only an id gives whatever instance the
 * manager then has. The navigation context picks its tab from the manager's answers each time it
 * is asked.
 */
#include "meta/challenges/ChallengeStateInfos.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "ui/navigation/TabbedSliceStateInfo.h"

namespace VORN::Tarnox {

Shared<ChallengeInstanceData> ChallengePopupStateInfo::Challenge() const {
    return AppManagers::Challenges().GetChallenge(ChallengeId);
}

Shared<ChallengeStateInfo> ChallengeStateInfo::From(const ChallengeInstanceData& challenge,
                                                    const ChallengeInstanceData* relatedChallenge, bool accessEnabled) {
    auto info = New<ChallengeStateInfo>();
    info->ChallengeID = challenge.ChallengeID;
    info->ChallengeKind = challenge.Kind;
    info->TargetCity = challenge.TargetCity;
    info->ParticipationData = challenge.ParticipationCost;
    info->accessEnabled = accessEnabled;
    info->RelatedChallengeKind = relatedChallenge ? relatedChallenge->Kind : ChallengeKind::None;
    return info;
}

Shared<ChallengeInstanceData> TravelingStateInfo::GetTargetChallengeOrDefault() const {
    // Without a target, as on the way back, this falls back to the challenge being played, which
    // may itself be null.
    return TargetChallenge ? TargetChallenge : AppManagers::Challenges().GetCurrentChallenge();
}

Shared<StateInfo> ChallengeNavigationContext::GetStateInfo() const {
    return New<TabbedSliceStateInfo>(GetDefaultIndex());
}

int ChallengeNavigationContext::GetDefaultIndex() const {
    const ChallengeManager& challenges = AppManagers::Challenges();
    // An index of -1 means that nothing is ready or unclaimed; an active challenge alone still
    // selects the challenge tab.
    return challenges.GetFirstUnclaimedOrReadyChallengeIndex() != -1 || challenges.HasAnyActiveChallenge()
               ? _challengeIndex
               : _eventIndex;
}

VORN_REFLECT(ChallengeNavigationContext, DefaultNavigationContextBase) {
    FIELDS(_challengeIndex, _eventIndex);
}

} // namespace VORN::Tarnox
