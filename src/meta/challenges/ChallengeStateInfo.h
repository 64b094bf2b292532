#pragma once

#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"

#include <string>

namespace VORN::Tarnox {

class ChallengeInstanceData;

/// Opens a view on one challenge: the challenge popup, its info block, and the buttons that lead to it.
struct ChallengeStateInfo : StateInfoWithCallbacks {
    /// Copies the challenge's; `relatedChallenge` may be null.
    static Shared<ChallengeStateInfo> From(const ChallengeInstanceData& challenge,
                                           const ChallengeInstanceData* relatedChallenge, bool accessEnabled);

    std::string ChallengeID;
    ChallengeKind RelatedChallengeKind = ChallengeKind::None; ///< `None` without a related challenge.
    std::string TargetCity;
    Shared<ParticipationCost> ParticipationData; ///< Null for free access.
    Tarnox::ChallengeKind ChallengeKind = ChallengeKind::Daily;
    bool accessEnabled = false; ///< Whether the view's travel and access buttons work.
};

} // namespace VORN::Tarnox
