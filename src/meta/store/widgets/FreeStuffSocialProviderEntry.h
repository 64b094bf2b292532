#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class ImageLoader;
class VORNButton;

/// The weekly gift of a player connected with Facebook, or while not connected an invitation to connect. Collecting
/// buys the cell's free product and marks the week's gift in the frame of the grant; the tile then goes until the
/// next week.
class FreeStuffSocialProviderEntry final : public ShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void RefreshWidget() override;
    /// Nothing unless this week's gift is still to collect.
    void CollectWeeklyReward();

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void OnProviderConnected();

    Ref<VORNButton> _rewardButton;
    Ref<SceneObject> _getRewardWidgets; ///< Shown while connected.
    Ref<SceneObject> _connectWidgets;   ///< Shown while not; its button signs in.
    Ref<ImageLoader> _imageLoader;      ///< May be unset.
    bool _bound = false;
};

} // namespace VORN::Tarnox
