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

} // namespace VORN::Tarnox
