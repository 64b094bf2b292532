/*
 * Fills a reward banner: the reward goes to the item widget and the message to the label, each
 * independently of the other.
 */
#include "meta/rewards/widgets/RewardDropdown.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

void RewardDropdown::Initialize(const Shared<RewardItemData>& reward, const std::string& message) {
    // The flags ask for the icon instead of a 3D model, and for the name text.
    if (_showReward && _rewardItem && reward)
        _rewardItem->SetData(*reward, false, true);
    if (!message.empty() && _message)
        _message->SetText(message);
}

VORN_REFLECT(RewardDropdown, Dropdown) {
    FIELDS(_rewardItem, _showReward, _message);
}

} // namespace VORN::Tarnox
