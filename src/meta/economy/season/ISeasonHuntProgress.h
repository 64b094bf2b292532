#pragma once

#include "records/economy/IRewardProgress.h"

namespace VORN::Tarnox {

/// The progress values a screen animates from and to.
class ISeasonHuntProgress : public IRewardProgress {
public:
    virtual bool IsComplete() const = 0;
    virtual bool Expired() const = 0; ///< The season's slot is over.
    virtual bool ReachedTimeGate() const = 0;
    virtual int CurrentTokens() const = 0;
    virtual int CurrentTierIndex() const = 0;
    virtual bool CurrentTierRepeating() const = 0;
};

} // namespace VORN::Tarnox
