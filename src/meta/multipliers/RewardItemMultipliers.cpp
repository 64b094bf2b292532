/*
 * Feeds a reward item's multiplier badge with what live events add to the character or board being
 * rewarded. The reward's type picks the lookup, and the manager's list goes straight to the
 * widget, which hides itself when the sum is too low.
 */
#include "meta/multipliers/RewardItemMultipliers.h"

#include "core/Reflect.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void RewardItemMultipliers::Show(const RewardItemData& reward) {
    if (!_multiplierWidget)
        return;
    if (reward.Type == RewardType::Character) {
        // Only the character part of the outfit id is used, so each outfit of one character shows
        // the same multipliers.
        const std::string character = reward.GetCharacterOutfitId().Character;
        if (character.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(AppManagers::ScoreMultiplier().GetCharacterMultipliers(character));
    } else if (reward.Type == RewardType::Hoverboard) {
        const std::string board = reward.GetBoardUpgradeId().Board;
        if (board.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(AppManagers::ScoreMultiplier().GetBoardMultipliers(board));
    }
}

VORN_REFLECT(RewardItemMultipliers, RewardItemPart) {
    FIELD(_multiplierWidget);
}

} // namespace VORN::Tarnox
