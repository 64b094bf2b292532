#pragma once

#include "meta/store/widgets/ShopWidget.h"

namespace VORN::Tarnox {

class ImageLoader;
class RewardedAdWatchingControl;
class RichTextLocalized;
class VORNButton;

/// A free reward for watching a video, through the ad control on the tile, which offers, runs and pays it. Hidden
/// when its control names no placement that the game data has.
class FreeRewardAdBasedShop final : public ShopWidget {
public:
    void BuildElement(Shared<Tarnox::ShopWidgetData> data, int index, LayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;

protected:
    void OnDestroy() override;

private:
    VORN_REFLECTED;
    void UpdateTexts();
    void UpdateAd(const Shared<RewardItemData>& reward = nullptr);

    Ref<RewardedAdWatchingControl> _adsWatchingControl;
    Ref<RichTextLocalized> _headlineText;
    Ref<RichTextLocalized> _descriptionText; ///< May be unset.
    bool _listening = false;
};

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
