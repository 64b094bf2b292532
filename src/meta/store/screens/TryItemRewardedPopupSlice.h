#pragma once

#include "meta/shared/purchase/PurchaseFlowController.h"
#include "meta/store/screens/RewardedPopupSlice.h"
#include "records/economy/RewardItemData.h"
#include "records/economy/RewardedPopupData.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;
class MeshPreviewController;
class PriceDisplay;
class RichTextLocalized;
struct ProductData;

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
