/*
 * Registers the placement enum and the offset record with reflection, and holds no other logic.
 */
#include "meta/crew/display/MenuModelTransformOffset.h"

#include "meta/crew/model/CharacterEyesConfig.h"
#include "records/crew/ItemSkinIdentifier.h"

#include <algorithm>

namespace VORN::Tarnox {

// Values do not follow the position in this list: CalendarMegaReward is 11, but the enum sets
// SeasonToken_Generic to 30, so ChallengeRewardUnique is 34.
VORN_ENUM(MenuModelPlacement, None, PromotionPopup_ThreeItems, ShopGrid, FeaturedCityPopup, DailyEvent,
          PromotionPopup_WelcomePack, ShopWidget_BundleWithHighlight, ShopWidget_smallSingleCharacter,
          ShopWidget_smallSingleHoverboard, NotEnoughEventCoins, RewardContainer, CalendarMegaReward,
          SeasonToken_Generic, SeasonToken_Shop, ChallengeReward, ChallengeRewardTiny, ChallengeRewardUnique);

VORN_REFLECT(MenuModelTransformOffset) {
    FIELDS(Placement, Position, Rotation, Scale, UseScale);
}

} // namespace VORN::Tarnox
