#pragma once

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/model/CharacterGraphics.h"
#include <span>

namespace VORN::Tarnox {

/// A spot on a screen in which a model is shown.
enum class MenuModelPlacement {
    None,
    PromotionPopup_ThreeItems,
    ShopGrid,
    FeaturedCityPopup,
    DailyEvent,
    PromotionPopup_WelcomePack,
    ShopWidget_BundleWithHighlight,
    ShopWidget_smallSingleCharacter,
    ShopWidget_smallSingleHoverboard,
    NotEnoughEventCoins,
    RewardContainer,
    CalendarMegaReward,
    SeasonToken_Generic = 30,
    SeasonToken_Shop,
    ChallengeReward,
    ChallengeRewardTiny,
    ChallengeRewardUnique,
};

/// How one model stands in one spot.
struct MenuModelTransformOffset {
    MenuModelPlacement Placement = MenuModelPlacement::None;
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
    Vec3 Scale{1};
    bool UseScale = false;
};

} // namespace VORN::Tarnox
