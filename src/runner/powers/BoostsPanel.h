#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/StorePanel.h"

namespace VORN::Tarnox {

class PowerupUpgradeProductWidget;
class ProductWidget;
class SectionHeaderWidget;
struct ProductData;

/// The boosts tab of the store, and the end screen's boosts popup: the single-use boosts, then the power-up upgrades
/// with their levels. It binds its cards each time that it opens. The screen owns it; main thread only.
class BoostsPanel final : public StorePanel {
public:
    static constexpr const char* SingleUseBoostsSectionTextKey = "ui.store.singleUse";
    static constexpr const char* UpgradeBoostsSectionTextKey = "ui.store.upgrades";
    static constexpr const char* SingleUseBoostsTooltipTextKey = "ui.store.singleUseBoostTooltip";
    static constexpr const char* UpgradeBoostsTooltipTextKey = "ui.store.upgradeBoostTooltip";
    static constexpr int MaxUpgradeLevel = 6;

    const std::vector<Ref<ProductWidget>>& BoostWidgets() const { return _boostWidgets; }
    const std::vector<Ref<PowerupUpgradeProductWidget>>& UpgradeWidgets() const { return _upgradeWidgets; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override { _purchaseFlowController.Tick(); }

private:
    VORN_REFLECTED;
    void BuildHeaders();
    void BuildBoostWidgets();
    void BuildUpgradeWidgets();
    void OnTryPurchase(Shared<ProductData> product);

    std::vector<Ref<ProductWidget>> _boostWidgets;
    std::vector<Ref<PowerupUpgradeProductWidget>> _upgradeWidgets;
    std::vector<Ref<SectionHeaderWidget>> _sectionHeaders;
    PurchaseFlowController _purchaseFlowController;
};

} // namespace VORN::Tarnox
