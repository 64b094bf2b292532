/*
 * Shows a hoverboard or one of its upgrades as a reward, with its picture, score multipliers and
 * name. `SetData` takes the upgrade id from the reward and feeds the parts that are set, leaving
 * the name for last.
 */
#include "meta/store/HoverboardRewardContainer.h"

#include "core/Reflect.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void HoverboardRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _boardIdentifier = reward.GetBoardUpgradeId();
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->ShowBoard(_boardIdentifier);
    if (_multiplierWidget) {
        // Multipliers are looked up by the board alone, so each upgrade of a board shows the same
        // ones; an empty board id hides the widget.
        if (_boardIdentifier.Board.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(
                AppManagers::ScoreMultiplier().GetBoardMultipliers(_boardIdentifier.Board));
    }
    // With no label to fill, the lookup of the upgrade below is spared as well.
    if (!_nameText || HideNameIfAsked())
        return;
    // The plain board goes by its own name, an upgrade by the name of its power.
    if (_boardIdentifier.IsDefault()) {
        SetNameText([board = _boardIdentifier.Board] { return LocalizationHelper::GetBoardName(board); });
        return;
    }
    // An upgrade unknown to the game data names no power.
    const Shared<BoardVariationData> variation = BoardsManager::GetBoardVariationData(_boardIdentifier);
    // The captured shared pointer keeps the upgrade's data alive for as long as the label holds
    // this function.
    SetNameText(
        [variation] { return variation ? LocalizationHelper::GetBoardPowerName(variation.get()) : std::string(); });
}

void HoverboardRewardContainer::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void HoverboardRewardContainer::Cleanup() {
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->Cleanup();
}

VORN_REFLECT(HoverboardRewardContainer, ModularRewardContainer) {
    FIELDS(_hoverboardRenderImage, _multiplierWidget);
}

} // namespace VORN::Tarnox
