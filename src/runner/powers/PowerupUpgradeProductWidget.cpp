/*
 * Spreads an upgrade's level over a row of markers and looks up the durations they show. Binding a
 * product stores the upgrade id, which DurationAt needs, so SetUpgradeData has to come afterwards.
 */
#include "runner/powers/PowerupUpgradeProductWidget.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "records/economy/ProductData.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerConfigSet.h"
#include "runner/powers/PowerupUpgradeLevelWidget.h"
#include "runner/powers/UpgradeSystem.h"
#include "ui/widgets/VORNButton.h"

#include <cmath>

namespace VORN::Tarnox {

void PowerupUpgradeProductWidget::SetProductItemVisuals(const Tarnox::ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    const Shared<RewardItemData> item = product.GetMainItem();
    // A product without a main item clears the id, so a reused card doesn't keep the previous one.
    _upgradeId = item ? item->ID : std::string();
}

int PowerupUpgradeProductWidget::DurationAt(int level) {
    // A failed lookup isn't remembered, so the next call tries again.
    if (!_upgradeSystem)
        _upgradeSystem = SystemProvider::Instance()->GetSystem<UpgradeSystem>();
    const Ref<PowerConfigSet> set = _upgradeSystem ? _upgradeSystem->GetPowerConfigSet(_upgradeId) : nullptr;
    const Ref<PowerConfig> power = set ? set->GetPowerAtLevel(level) : nullptr;
    // A duration of 12.5 becomes 13, while -1 makes the top-level marker hide its text.
    return power ? static_cast<int>(std::ceil(power->BaseDuration)) : -1;
}

void PowerupUpgradeProductWidget::SetUpgradeData(int currentLevel, int maxLevel) {
    const bool maxed = currentLevel >= maxLevel;
    // At level 2 of 6, markers 0 and 1 are owned, marker 2 shows the duration of level 3 and the
    // rest are hidden. At level 6 all show the top visuals, with the duration on the last.
    for (int i = 0; i < std::ssize(_levelWidgets); ++i) {
        PowerupUpgradeLevelWidget& level = *_levelWidgets[i];
        // An earlier call may have hidden this marker, and ShowNextLevel looks for active text.
        level.Owner().SetActive(true);
        if (maxed)
            level.ShowMaxLevelVisuals(i == std::ssize(_levelWidgets) - 1 ? DurationAt(currentLevel) : -1);
        else if (i < currentLevel)
            level.ShowOwnedLevel();
        else if (i == currentLevel)
            level.ShowNextLevel(DurationAt(currentLevel + 1));
        else
            level.Owner().SetActive(false);
    }
    if (_upgradeCompletedBanner)
        _upgradeCompletedBanner->SetActive(maxed);
    if (const Ref<VORNButton> button = PurchaseButton())
        button->Owner().SetActive(!maxed);
}

VORN_REFLECT(PowerupUpgradeProductWidget, ProductWidget) {
    FIELDS(_upgradeCompletedBanner, _levelWidgets, _upgradeId);
}

} // namespace VORN::Tarnox
