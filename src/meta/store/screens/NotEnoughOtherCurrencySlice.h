#pragma once

#include "meta/store/screens/NotEnoughCurrencySlice.h"
#include "records/economy/Currency.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

class AdsButtonWidget;
class PriceDisplay;
enum class AdVisualState;
struct AdPlacementData;
class RichTextLocalized;
class VORNButton;
struct ProductData;
struct RewardItemData;

/// Sells one board, headstart or score booster (or a token box, for character tokens) to a player who has none, and
/// offers a video for more. It stays open after each purchase until the player closes it.
class NotEnoughOtherCurrencySlice final : public NotEnoughCurrencySlice {
public:
    // The last part of the title and footer keys under "ui.noCurrency.".
    static constexpr const char* NeedHeadStartTitle = "needHeadstartsTitle";
    static constexpr const char* NeedHeadStartDescription = "needHeadstartsDescription";
    static constexpr const char* NeedScoreBoosterTitle = "needScoreBoostersTitle";
    static constexpr const char* NeedScoreBoosterDescription = "needScoreBoostersDescription";
    static constexpr const char* NeedHoverboardTitle = "needHoverboardsTitle";
    static constexpr const char* NeedHoverboardDescription = "needHoverboardsDescription";
    static constexpr const char* NeedTokensTitle = "needTokensTitle";
    static constexpr const char* HeadstartProductId = "headstart_single";
    static constexpr const char* ScoreboosterProductId = "scoreBooster_single";
    static constexpr const char* HoverboardProductId = "hoverboard_single";
    static constexpr const char* TokenBoxProductId = "token_box";
    static constexpr const char* FreeTokenBoxProductId = "free_token_box";
    static constexpr const char* FreePurchaseKey = "ui.store.free";
    static constexpr const char* YouHave = "youHave"; ///< Under "ui.flow.".

    void PrepareShow() override;
    void UpdateContext() override;
    void ViewFullyShown() override;
    void Hide() override;

    void OnPurchaseButtonPressed();
    void OnTokenBoxButtonPressed();

    /// What the screen sells; empty for a currency that it has nothing for.
    const Shared<ProductData>& BuyableProduct() const { return _buyableProduct; }

private:
    VORN_REFLECTED;
    void OnClosed() override;
    void SetState(Shared<NotEnoughCurrencyStateInfo> stateInfo);
    void ShowTokenBox();
    void ShowRegular(CurrencyType type);
    void SetUpAdOffer(const std::string& placementId);
    void OnAdWatched();
    void OnAdStateChanged(AdVisualState state);
    void RefreshYouHave();

    Ref<TextLabel> _youHaveText, _adWatchButtonText;
    Ref<RichTextLocalized> _titleText, _footerText;
    Ref<PriceDisplay> _tokenBoxPriceDisplay, _currencyPriceDisplay;
    Ref<VORNButton> _purchaseTokenBoxButton, _purchaseButton;
    Ref<AdsButtonWidget> _adWatchWidget; ///< Shown when the currency's video has a reward.
    Ref<SceneObject> _adTomorrow;        ///< In the video's place once today's are all watched: it comes back tomorrow.
    Ref<SceneObject> _regularWidget, _tokenBoxWidget;
    Ref<SceneObject> _hoverboardModel, _scoreBoosterModel, _headStartModel;

    Shared<ProductData> _buyableProduct;
    Shared<RewardItemData> _reward;
    Shared<AdPlacementData> _adPlacement; ///< Of the video on offer; null without one.
    CurrencyType _freeCurrencyWithAds = CurrencyType::None;
    bool _tokenBoxIsFree = false;
};

} // namespace VORN::Tarnox
