#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/screens/SeasonHuntTierLabel.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class SeasonHuntTier;

/// The objects of one look of a row.
struct SeasonHuntTierVisuals {
    void SetActive(bool enabled) const;
    void UpdateLabel(const SeasonHuntTier& tier) const;

    SeasonHuntTierVisualState State = SeasonHuntTierVisualState::Default;
    Ref<SeasonHuntTierLabel> Label; ///< May be unset.
    std::vector<Ref<SceneObject>> Elements;
};

} // namespace VORN::Tarnox
