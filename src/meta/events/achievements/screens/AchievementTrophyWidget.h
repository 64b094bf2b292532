#pragma once

#include "meta/events/achievements/screens/AchievementWidget.h"
#include "meta/rewards/BaseRewardSlice.h"
#include "records/economy/RewardItemData.h"
#include "ui/navigation/TabNavigation.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {

class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

/// A trophy achievement: the set's trophies, each ticked once earned.
class AchievementTrophyWidget final : public AchievementWidget {
public:
    void UpdateInfo() override;

private:
    VORN_REFLECTED;

    std::vector<Shared<Sprite>> _lootBoxSprites; ///< 0 for the first set, 1 for any other.
    std::vector<Ref<Image>> _trophySlots;
    std::vector<Ref<SceneObject>> _trophyCheckmarks;
    Ref<Image> _lootBoxIcon;
};

} // namespace VORN::Tarnox
