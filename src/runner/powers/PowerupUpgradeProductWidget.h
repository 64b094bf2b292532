#pragma once

#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

class PowerupUpgradeLevelWidget;
class UpgradeSystem;

/// A power-up's upgrade card: one marker for each level, owned, next with its duration, or all at the top with the
/// banner and no buy button.
class PowerupUpgradeProductWidget final : public ProductWidget {
public:
    /// After each binding; `currentLevel` runs from 0 (none bought) to `maxLevel`.
    void SetUpgradeData(int currentLevel, int maxLevel);

    const std::string& UpgradeId() const { return _upgradeId; }

protected:
    void SetProductItemVisuals(const Tarnox::ProductData& product) override;

private:
    VORN_REFLECTED;
    /// Whole seconds, rounded up; -1 for an unknown power.
    int DurationAt(int level);

    Ref<SceneObject> _upgradeCompletedBanner;
    std::vector<Ref<PowerupUpgradeLevelWidget>> _levelWidgets; ///< In level order.
    Ref<UpgradeSystem> _upgradeSystem;                         ///< Found on first use.
    std::string _upgradeId;
};

} // namespace VORN::Tarnox
