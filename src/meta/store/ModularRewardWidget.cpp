#include "meta/store/ModularRewardWidget.h"

#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/Localized.h"

namespace VORN::Tarnox {

void ModularRewardWidget::SetData(const RewardItemData& reward) {
    Shared<Sprite> icon = _icons.ValueOr(reward.ID);
    if (!icon)
        icon = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>()->GetRewardIcon(reward.Type);
    _icon->SetSprite(std::move(icon));
    if (_name)
        _name->SetText(
            [reward = New<RewardItemData>(reward)] { return LocalizationHelper::GetReviveBonusName(*reward); });
}

VORN_REFLECT(ModularRewardWidget, Component) {
    FIELDS(_icon, _name, _icons);
}

} // namespace VORN::Tarnox
