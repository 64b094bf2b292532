#pragma once

#include "records/accounts/PlayerMetaData.h"
#include "records/profile/ModelBase.h"

#include <cstdint>
#include <vector>

namespace VORN::Tarnox {

/// A score that could not be sent; 0 while there is none.
struct UnsubmittedScore {
    int64_t Score = 0;                    ///< 0 or less for none.
    DateTime ScoreDate;                   ///< When it was made; of two unsent scores, the later week's wins.
    std::vector<PlayerMetaData> Metadata; ///< The multiplier, character and board it was made with.
};

} // namespace VORN::Tarnox
