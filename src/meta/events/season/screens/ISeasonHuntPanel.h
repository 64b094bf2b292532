#pragma once

#include <vector>

#include "meta/economy/season/SeasonHunt.h"

namespace VORN::Tarnox {

class SeasonHuntTierWidget;

/// What a row may ask of the screen that lists it.
class ISeasonHuntPanel {
public:
    virtual SeasonHuntTierVisualState GetTierVisualState(int tierIndex) = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) = 0;
    virtual void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) = 0;
    virtual void HandleTrySkipTier() = 0;

protected:
    ~ISeasonHuntPanel() = default;
};

} // namespace VORN::Tarnox
