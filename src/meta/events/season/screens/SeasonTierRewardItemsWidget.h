#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/screens/SeasonRewardItemWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class Camera;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

/// The rewards of a row, one slot each, and the row's check.
class SeasonTierRewardItemsWidget final : public Component {
public:
    /// A slot past the rewards is hidden; a reward past the slots is not shown.
    void SetRewards(const RewardList& rewardItemsData, bool showSpecialVisuals, Ref<Camera> renderCamera,
                    Ref<Transform> modelRoot);
    void SetIcon(bool claimed);
    void SetData(const RewardList& rewardItemsData, bool claimed, bool showSpecialVisuals, Ref<Camera> renderCamera,
                 Ref<Transform> modelRoot);
    void Cleanup();

    const std::vector<Ref<SeasonRewardItemWidget>>& RewardWidgets() const { return _rewardWidgets; }

private:
    VORN_REFLECTED;

    std::vector<Ref<SeasonRewardItemWidget>> _rewardWidgets;
    Ref<Image> _checkmark; ///< May be unset.
};

} // namespace VORN::Tarnox
