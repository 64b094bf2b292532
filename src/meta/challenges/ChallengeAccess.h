#pragma once

#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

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

/// Who may play a challenge, and on what terms.
class ChallengeAccess {
public:
    /// Its access requirements hold; none counts as met.
    bool DoesPlayerQualify(const ChallengeInstanceData& challengeInstance) const;
    AccessState GetAccessState(const ChallengeInstanceData& challengeInstance) const;
};

} // namespace VORN::Tarnox
