#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/promotions/EndRunPromotionBannerMapping.h"
#include "meta/store/promotions/EndRunSingleProductPromoWidget.h"
#include "records/economy/SharedPromotionDisplayData.h"

namespace VORN::Tarnox {

class DailyVideoAdWatchingControl;
class ImageLoader;
class PriceDisplay;
class RichTextLocalized;
class ThumbnailsElasticRowWidget;
class UIElementColorReceiver;
class VORNButton;
struct PromotionData;
struct ScheduledPromotionData;

/// The end screen's lower banner: the day's free video while the session's cap allows, else the most important
/// running promotion, else the coin doubler for sale, else a way to the shop. Each refresh picks afresh.
class EndRunBanner : public Component {
public:
    static constexpr const char* EndRunAdPlacementID = "dailyVideo_endRun";

    /// When the end screen prepares to show: the fallback look, then with `doRefresh` the best one.
    void Initialize(bool doRefresh);
    void Refresh();
    void ForceVisualFallback();
    void Dismiss();
    /// The go-to-shop look's button: the store on its Store tab.
    void GoToShop();

    /// Which look is up: "ads", "promotion", "coinDoubler" or "shop".
    std::string_view CurrentLook() const;
    const Ref<EndRunSingleProductPromoWidget>& CurrentPromoWidget() const { return _currentPromoWidget; }

private:
    VORN_REFLECTED;
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override;
    void HideAll();
    bool ShouldShowDailyVideo() const;
    void ShowDailyVideo();
    void ShowPromotion(const Shared<ScheduledPromotionData>& promotion);
    void ShowCoinDoubler();
    void OnDailyVideoWatched();
    void BuyCoinDoubler();

    Ref<SceneObject> _adsBanner, _coinDoublerBanner, _gotoShopBanner;
    Ref<DailyVideoAdWatchingControl> _dailyVideoControl;
    Ref<SceneObject> _promotionBannerRoot;
    Ref<PriceDisplay> _buyDoubleCoinsPriceDisplay;
    Ref<VORNButton> _coinDoublerButton;
    std::vector<EndRunPromotionBannerMapping> _endRunPromotionBannerCollection; ///< The first is the fallback.

    PurchaseFlowController _purchaseFlowController;
    Shared<ProductData> _doubleCoinsProduct;
    int _dailyVideoEndRunCap = 0;
    Ref<EndRunSingleProductPromoWidget> _currentPromoWidget;
    bool _listeningToDailyVideo = false;
};

} // namespace VORN::Tarnox
