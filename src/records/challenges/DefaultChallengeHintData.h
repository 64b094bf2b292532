#pragma once

#include "records/challenges/ChallengeSetEntry.h"
#include "records/run/RunHint.h"

namespace VORN::Tarnox {

struct DefaultChallengeHintData {
    Shared<RunHint> HoverboardHint; ///< Required; for challenges that count only on a board.
};

} // namespace VORN::Tarnox
