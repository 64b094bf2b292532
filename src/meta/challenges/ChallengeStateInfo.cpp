/*
 * Builds the navigation state for one challenge by copying its fields, so later changes to the
 * instance's own id, kind or city do not reach an already built state.
 */
#include "meta/challenges/ChallengeStateInfo.h"

#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

Shared<ChallengeStateInfo> ChallengeStateInfo::From(const ChallengeInstanceData& challenge,
                                                    const ChallengeInstanceData* relatedChallenge, bool accessEnabled) {
    auto info = New<ChallengeStateInfo>();
    info->ChallengeID = challenge.ChallengeID;
    info->ChallengeKind = challenge.Kind;
    info->TargetCity = challenge.TargetCity;
    info->ParticipationData = challenge.ParticipationCost;
    info->accessEnabled = accessEnabled;
    // Only the related challenge's kind is kept, so the pointer need not outlive this call.
    info->RelatedChallengeKind = relatedChallenge ? relatedChallenge->Kind : ChallengeKind::None;
    return info;
}

} // namespace VORN::Tarnox
