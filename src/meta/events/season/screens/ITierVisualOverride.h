#pragma once

#include <vector>

#include "meta/economy/season/SeasonHunt.h"

namespace VORN::Tarnox {

class SeasonHuntTierWidget;

/// How an animation that is playing overrides the rows' looks.
class ITierVisualOverride {
public:
    /// Default: no override.
    virtual SeasonHuntTierVisualState GetTierVisualStateOverride(int tierIndex) = 0;
    virtual bool IsTierDisplayedAsCurrent(int tierIndex) = 0;
    virtual void HandleTierWidgetBuilt(SeasonHuntTierWidget& tierWidget) = 0;

protected:
    ~ITierVisualOverride() = default;
};

} // namespace VORN::Tarnox
