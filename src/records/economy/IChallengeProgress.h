/*
 * Extends reward progress with a yes-or-no answer to whether the challenge is finished.
 */
#pragma once

#include "records/economy/IRewardProgress.h"

namespace VORN::Tarnox {

class IChallengeProgress : public IRewardProgress {
public:
    virtual bool IsComplete() const = 0;
};

} // namespace VORN::Tarnox
