#pragma once

#include "core/DateTime.h"
#include "core/Ref.h"
#include "records/accounts/MetaPlayer.h"

namespace VORN::Tarnox {

/// The competitors of a challenge, as the backend sends them.
// TODO(challenges): the player's own entry, the ranking, and how long a group stays fresh.
struct ChallengeGroup {
    DateTime Start;                                   ///< Nothing reads it yet.
    DateTime End;                                     ///< Nothing reads it yet.
    std::vector<Shared<ChallengeMetaPlayer>> Players; ///< Nothing reads them yet.
};

} // namespace VORN::Tarnox
