#pragma once

#include <vector>

#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/screens/SeasonHuntTierWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class SeasonHuntTierWidget;

/// The repeating tier's row, which the unlock sequence leaves alone.
class SeasonHuntRepeatingTierWidget final : public SeasonHuntTierWidget {
public:
    void PlayUnlockAnimation(float, bool) override {}

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
