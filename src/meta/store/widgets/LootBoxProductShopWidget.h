#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "meta/store/widgets/ProductWidget.h"

namespace VORN::Tarnox {

class AdsButtonWidget;
class BreadcrumbNotificationNode;
class MultiplierUpgradeWidget;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UIAnimation;
class UITimeUpdater;
struct ProductModifier;

/// A tile that sells a loot box: its effects play while its badge is unseen, and its info button lists the box.
class LootBoxProductShopWidget : public ProductShopWidget {
public:
    void RefreshWidget() override;
    /// Opens the box's contents; nothing for a product without a box.
    void HandleOnClickInfoButton();
    void ClearNotification();
    bool IsActiveNotification();

protected:
    void UpdateNotification();

private:
    VORN_REFLECTED;
    void UpdateEffects();

    Ref<BreadcrumbNotificationNode> _notificationNode; ///< May be unset.
    std::vector<Ref<SceneObject>> _fxs;                ///< Each may carry a `UIAnimation`, played while shown.
    bool _isNotification = false;
};

} // namespace VORN::Tarnox
