#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "services/analytics/events/AppEvents.h"
#include "ui/navigation/Slice.h"

namespace VORN {
class Image;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;
class AdsButtonWidget;
class MeshPreviewController;
class PriceDisplay;
struct ProductData;
class RewardItemWidget;
class RichTextLocalized;

/// The base of the rewarded popups: its advertisement's button, its closing and its rewards. Opened without its
/// payload it goes back at once.
class RewardedPopupSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateSlice() override;

    /// Bound to the close button.
    virtual void HandleOnClosePopup();
    /// Bound to the advertisement's button.
    virtual void HandleOnAdButtonClicked() {}

protected:
    VORN_REFLECTED;

    template <class T>
    const T* Popup() const {
        return dynamic_cast<const T*>(_rewardedPopupData.get());
    }
    /// Whether the payload's popup is of the screen's kind.
    virtual bool Accepts(const RewardedPopupData& data) const = 0;
    virtual void InitializeRewardedPopup();
    virtual void HandleOnWatchedAdSuccess() {}
    virtual void HandleOnWatchedAdFailure() {}
    virtual void ClosePopup();

    void NotifyPopupClosed(std::string_view action);
    void GiveRewardAndClosePopup(const RewardItemData& reward, RewardOrigin origin);
    void GiveRewardsAndClosePopup(const RewardList& rewards, RewardOrigin origin);

    Ref<AdsButtonWidget> _adsButtonWidget; ///< May be unset.
    Shared<RewardedPopupData> _rewardedPopupData;
    std::string _parentViewConfig;
    Delegate<> _resultCallback;
    PopupClosedEvent _popupClosedEvent; ///< Reused for each closing.
    bool _closing = false;
    bool _leaveWhenShown = false;
};

/// Coins gathered while away: claim them, or watch an advertisement for several times as many.
class OfflineEarningsRewardedPopupSlice final : public RewardedPopupSlice {
public:
    void HandleOnClaimRewards();

    int Coins() const { return _reward.Value; }

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void ClosePopup() override;

    Ref<RichTextLocalized> _coinText;
    Ref<RichTextLocalized> _adButtonText;
    Ref<RichTextLocalized> _multiplerText;
    RewardItemData _reward;
};

/// Two prizes for an advertisement watched before the countdown ends; the countdown waits while one plays.
class TimedRichesRewardedPopupSlice final : public RewardedPopupSlice {
public:
    void UpdateSlice() override;
    void HandleOnAdButtonClicked() override;

    float SecondsLeft() const { return _timer; }
    const RewardList& Rewards() const { return _rewards; }

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void HandleOnWatchedAdFailure() override;

    Ref<Image> _timerImage; ///< May be unset.
    Ref<RewardItemWidget> _firstRewardWidget;
    Ref<RewardItemWidget> _secondRewardWidget;
    RewardList _rewards;
    float _timer = 0;
    bool _timerPaused = false;
};

/// A box for an advertisement; it opens as soon as it is won.
class SurpriseGiftRewardedPopupSlice final : public RewardedPopupSlice {
public:
    static constexpr const char* HeaderTextKey = "ui.popups.surpriseGiftHeader";

private:
    VORN_REFLECTED;

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;

    Ref<RichTextLocalized> _headerText;
    Ref<Image> _lootboxImage;
    RewardItemData _reward;
};

/// A character to try for a run after an advertisement; after that run the same screen offers it for sale. The trial
/// starts only once the advertisement has been watched, and the run begins a moment later. The screen first loads the
/// item's models, then shows it turning in its preview; until then only the loading indicators show.
class TryItemRewardedPopupSlice final : public RewardedPopupSlice {
public:
    void UpdateSlice() override;
    void Hide() override;
    void HandleOnClosePopup() override;
    /// Bound to the offer's purchase button.
    void BuyTriedItem();

    bool IsPurchasePopup() const { return _isPurchasePopup; }
    bool DidAccept() const { return _didAccept; }
    /// Whether the item's models are loaded and its content shown.
    bool IsContentShown() const { return _contentShown; }
    const Shared<ProductData>& Product() const { return _reward; }

private:
    VORN_REFLECTED;
    static constexpr float StartDelay = 0.25f; ///< Real seconds from the accepted trial to the run's request.

    bool Accepts(const RewardedPopupData& data) const override;
    void InitializeRewardedPopup() override;
    void HandleOnWatchedAdSuccess() override;
    void ClosePopup() override;
    void OnPurchased();
    void PreloadAssets();
    void ShowContent();
    void ShowFailedState();
    void ReleaseAssets();

    // All may be unset.
    Ref<SceneObject> _loadingContent;
    Ref<SceneObject> _loadingAds;
    Ref<SceneObject> _contentRoot;
    Ref<SceneObject> _failedState;
    Ref<SceneObject> _purchaseRoot;
    Ref<RichTextLocalized> _headerLocale;
    Ref<RichTextLocalized> _subHeaderLocale;
    Ref<RichTextLocalized> _descriptionLocale;
    Ref<PriceDisplay> _priceDisplay;
    Ref<MeshPreviewController> _previewController;
    Shared<AbstractAssetLoaderGroup> _assetLoader; ///< The item's models, held while the screen is shown.
    PurchaseFlowController _purchaseController;
    Shared<ProductData> _reward;
    bool _isPurchasePopup = false;
    bool _waitingToStart = false;
    float _waitingTimer = 0;
    bool _didAccept = false;
    bool _contentShown = false;
};

} // namespace VORN::Tarnox
