/*
 * Turns a reward id into the name of a small preview picture, requests it with a fallback picture
 * for some rewards, and then sets the localized name. Fallbacks from an earlier reward are cleared
 * first, and new ones are registered before the request that may need them.
 */
#include "meta/store/NonConsumableRewardContainer2D.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "meta/economy/RewardsManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "records/AppManagers.h"
#include "ui/images/AddressableItemVisualSet.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void NonConsumableRewardContainer2D::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _rewardID = reward.ID;
    if (_iconImage && _iconLoader) {
        std::string asset = _rewardID;
        // Picture names use underscores where ids use dots: "hero.red" becomes
        // "hero_red_preview_small".
        std::ranges::replace(asset, '.', '_');
        asset += PreviewSuffix;
        // Pictures ship for every outfit as "character_outfit"; a board without its own shows its large picture.
        _iconLoader->CleanFallbacks();
        // An id without a dot names no outfit, so "hero" asks for "hero_preview_small" and falls
        // back to "hero_default_preview_small".
        if (reward.Type == RewardType::Character && _rewardID.find('.') == std::string::npos)
            _iconLoader->RegisterAssetFallback(asset, _rewardID + "_default" + PreviewSuffix);
        else if (reward.Type == RewardType::Hoverboard) {
            // For board "x" the fallback is "picture_board_x" if the identifier is the default,
            // else "picture_upgrade_x_y" for upgrade "y".
            const BoardUpgradeIdentifier board = reward.GetBoardUpgradeId();
            _iconLoader->RegisterAssetFallback(asset, board.IsDefault()
                                                          ? "picture_board_" + board.Board
                                                          : "picture_upgrade_" + board.Board + "_" + board.Upgrade);
        }
        _iconLoader->Request(asset);
    }
    // Hiding is tested first because SetNameText would show the label again.
    if (!_nameText || HideNameIfAsked())
        return;
    SetNameText([reward] { return RewardsManager::GetLocalizedRewardName(reward); });
}

VORN_REFLECT(NonConsumableRewardContainer2D, ModularRewardContainer) {
    FIELD(_iconLoader);
}

} // namespace VORN::Tarnox
