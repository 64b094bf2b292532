/*
 * Fills a container with a loot box, looked up by the reward's id in the game data. The visual id
 * found there picks a menu model or an icon, and the name is a text key resolved through
 * localization. The info button then opens a popup with the same loot box data, which SetData
 * keeps for that click.
 */
#include "meta/store/LootBoxRewardContainer.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "records/AppManagers.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void LootBoxRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    const auto boxes = GameDataManager::Instance().LootBoxes();
    // A missing collection and an unknown id both end as null, which also turns a later click on
    // the info button into a no-op.
    _lootBoxData = boxes ? boxes->GetLootBoxData(reward.ID) : nullptr;
    if (!_lootBoxData)
        return LogSkipped("loot box", reward.ID);
    _lootBoxName = _lootBoxData->Name;
    if (_itemVisualsSystem) {
        if (_show3DModel)
            Show3DModel(_itemVisualsSystem->GetLootBoxMenuModel(_lootBoxData->VisualId));
        else if (_iconImage)
            _iconImage->SetSprite(_itemVisualsSystem->GetLootBoxIcon(_lootBoxData->VisualId));
    }
    // The lambda owns a copy of the key, so looking up the text doesn't depend on this container.
    if (_showText)
        SetNameText([key = _lootBoxName] { return AppManagers::Localization().GetString(key); });
    // Must follow SetNameText, which switches the label on and would undo the hiding.
    HideNameIfAsked();
    if (_infoButton) {
        // SetData can run again on a reused container; removing the old handler first keeps one
        // click from queueing the popup twice.
        _infoButton->OnClick.RemoveAll(this);
        _infoButton->OnClick.Add(this, &LootBoxRewardContainer::HandleInfoButtonClicked);
    }
}

void LootBoxRewardContainer::HandleInfoButtonClicked() {
    if (!_lootBoxData)
        return;
    const auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = _lootBoxData;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, info);
}

VORN_REFLECT(LootBoxRewardContainer, ModularRewardContainer3D) {
    FIELDS(_showText, _infoButton);
    METHOD(HandleInfoButtonClicked);
}

} // namespace VORN::Tarnox
