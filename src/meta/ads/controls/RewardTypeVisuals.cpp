/*
 * Registers the reward kinds and the fields of their visuals for reflection, so that both can be
 * handled by name.
 */
#include "meta/ads/controls/RewardTypeVisuals.h"

#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/UISeenModel.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Repeats the enumerators of the header in the same order; a new kind has to be added in both
// places.
VORN_ENUM(DailyVideoRewardType, super_mystery_box, mystery_box, mini_mystery_box, Keys, Coins);
VORN_REFLECT(RewardTypeVisuals) {
    FIELDS(Visual, Type, ShowInfo, ShowAmountText);
}

} // namespace VORN::Tarnox
