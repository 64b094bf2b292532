#include "meta/store/promotions/screens/PromotionPopup.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/MultiplierWidgets.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidgets.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

/// An empty key hides the label; a missing label is skipped.
void BindText(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (!label)
        return;
    label->Owner().SetActive(!key.empty());
    if (!key.empty())
        label->SetKey(key);
}

void ShowButton(const Ref<VORNButton>& button, bool visible) {
    if (button)
        button->Owner().SetActive(visible);
}

} // namespace

void PromotionPopup::PrepareShow() {
    Slice::PrepareShow();
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    if (const Shared<ProductPromotionStateInfo> info = Payload<ProductPromotionStateInfo>()) {
        ApplyStateInfo(info);
        // Feeds the popup queue's interval between any two popups.
        AppManagers::Popups().MarkAsSeen(PopupType::Promotions, true, false);
    }
}

void PromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    const auto info = std::dynamic_pointer_cast<ProductPromotionStateInfo>(stateInfo);
    if (!info || !info->ScheduledPromotionData)
        return;
    _scheduledPromotionData = info->ScheduledPromotionData;
    _promotionData = _scheduledPromotionData->PromotionData
                         ? _scheduledPromotionData->PromotionData
                         : ShopManager::GetPromotionData(_scheduledPromotionData->ID);
    _promotionDisplayData = info->PromotionDisplayData;
    _commonDisplayData = _promotionDisplayData ? _promotionDisplayData->SharedDisplayData : nullptr;
    _timeSlotStatus = SchedulerManager::GetTimeSlotStatus(_scheduledPromotionData->TimeSlot());
    Refresh();
    ApplyColorSchema();
}

void PromotionPopup::Refresh() {
    SetTexts();
    SetBanner();
}

void PromotionPopup::SetTexts() {
    const SharedPromotionDisplayData empty;
    const SharedPromotionDisplayData& texts = _commonDisplayData ? *_commonDisplayData : empty;
    BindText(_headlineText, texts.HeadlineTextKey);
    BindText(_descriptionText, texts.DescriptionTextKey);
    BindText(_additionalText, texts.AdditionalTextKey);
    if (!_saleLabelRoot || !_saleText)
        return;
    if (!ShouldShowAddedValueLabel()) {
        _saleLabelRoot->SetActive(false);
        return;
    }
    if (!texts.AddedValueTextKey.empty()) {
        const std::string key = texts.AddedValueTextKey;
        const int amount = _promotionData->AdvertisedAddedValueAmount;
        _saleText->SetText([key, amount] { return Format(AppManagers::Localization().GetString(key), amount); });
    }
    _saleLabelRoot->SetActive(true);
}

bool PromotionPopup::ShouldShowAddedValueLabel() const {
    return _promotionData && _promotionData->AdvertisedAddedValueAmount > 0;
}

void PromotionPopup::SetBanner() {
    if (!_bannerRoot || _availableBanners.empty() || !_promotionDisplayData)
        return;
    // A refresh replaces the banner rather than adding a second one.
    if (_placedBanner)
        Destroy(_placedBanner.Get());
    _placedBanner = nullptr;
    const auto match = std::ranges::find_if(_availableBanners, [this](const Ref<PromotionPopupBanner>& banner) {
        return banner && banner->Owner().Name() == _promotionDisplayData->BannerType;
    });
    if (match == _availableBanners.end())
        return;
    const Ref<PromotionPopupBanner> banner = Instantiate(*match, &_bannerRoot->GetTransform());
    banner->Owner().SetActive(true);
    banner->SetData(_promotionData);
    _placedBanner = &banner->Owner();
}

void PromotionPopup::ApplyColorSchema() {
    if (!_colorSchemaReceiver) {
        AppLegacyLoggers::Instance().UI.Warning(
            "[BasePromotionShopWidget] Missing reference for the ColorSchemaReceiver. Please, check the widget and "
            "fix the null ref in case you want to apply color schemas!");
        return;
    }
    if (_commonDisplayData)
        _colorSchemaReceiver->ApplySchema(_commonDisplayData->ColorSchema);
}

void PromotionPopup::Update() {
    _purchaseFlowController.Tick();
    if (_timeIndicator && _scheduledPromotionData)
        _timeIndicator->SetTargetTime(_timeSlotStatus.EndTime);
}

Delegate<> PromotionPopup::ActionFor(const Shared<ProductData>& product) {
    if (!_promotionDisplayData)
        return {};
    return PromotionsHelper::GetAction(&_purchaseFlowController, _promotionDisplayData->GetCallActionType(), product,
                                       _scheduledPromotionData, false);
}

void PromotionPopup::CloseView() {
    UIManager::Navigation().QueueGoBackNavigation();
}

void PromotionPopup::OnDestroy() {
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

void SingleProductPromotionPopup::PrepareShow() {
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.Add(this, &SingleProductPromotionPopup::OnPurchaseComplete);
    PromotionPopup::PrepareShow();
}

void SingleProductPromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    if (_debug)
        EngineLog::Info("SingleProductPromotionPopup - Apply state info");
    PromotionPopup::ApplyStateInfo(stateInfo);
    if (!_promotionData)
        return;
    SetProducts();
    SetButtons();
    SetImages();
}

void SingleProductPromotionPopup::SetProducts() {
    if (_productWidget && !_promotionData->ProductsData.empty())
        _productWidget->SetData(_promotionData->ProductsData.front());
}

void SingleProductPromotionPopup::SetButtons() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    const PurchaseDisplayState state =
        _promotionDisplayData ? PromotionsHelper::GetButtonVisualState(*_promotionDisplayData, *_promotionData)
                              : PurchaseDisplayState::None;
    const Shared<ProductData> product =
        _promotionData->ProductsData.empty() ? nullptr : _promotionData->ProductsData.front();
    _action = state == PurchaseDisplayState::None ? Delegate<>() : ActionFor(product);
    // A state without an action shows no button: a tap would do nothing.
    const bool purchase = state == PurchaseDisplayState::Purchase && _action;
    const bool view = state == PurchaseDisplayState::View && _action;
    ShowButton(_purchaseButton, purchase);
    ShowButton(_viewButton, view);
    if (purchase && product && product->Cost && _priceDisplay)
        _priceDisplay->SetPrice(*product->Cost, false);
    const Ref<VORNButton>& target = purchase ? _purchaseButton : _viewButton;
    if ((purchase || view) && target)
        target->OnClick.Add(this, [this] { _action(); });
}

void SingleProductPromotionPopup::SetImages() {
    if (!_promotionDisplayData)
        return;
    // A promotion that names no icon keeps its product's, which the product widget has asked for.
    if (_promotionIcon && _promotionIconLoader && !_promotionDisplayData->IconId.empty())
        _promotionIconLoader->Request(_promotionDisplayData->IconId, nullptr);
    if (_promotionWidgetImage && _promotionImageLoader)
        _promotionImageLoader->Request(_promotionDisplayData->BackgroundImageId, nullptr);
}

void SingleProductPromotionPopup::OnPurchaseComplete(const Shared<ProductData>& product) {
    if (!_promotionData || !product)
        return;
    const bool ours = std::ranges::any_of(_promotionData->ProductSales, [&product](const Shared<SalesData>& sale) {
        return sale && sale->ProductID == product->Id;
    });
    if (!ours || !_rewardViewSystem)
        return;
    _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    _rewardViewSystem->OnLastRewardShown.Add(this, &SingleProductPromotionPopup::OnLastRewardShown);
}

void SingleProductPromotionPopup::OnLastRewardShown() {
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    CloseView();
}

void SingleProductPromotionPopup::Hide() {
    PromotionPopup::Hide();
    RemoveListeners();
    if (_productWidget)
        _productWidget->Cleanup();
}

void SingleProductPromotionPopup::RemoveListeners() {
    if (_purchaseButton)
        _purchaseButton->OnClick.RemoveAll(this);
    if (_viewButton)
        _viewButton->OnClick.RemoveAll(this);
    AppManagers::Shop().PurchaseComplete.RemoveAll(this);
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
}

void BundleWithHighlightPopup::SetProducts() {
    SingleProductPromotionPopup::SetProducts();
    if (!_highlightedItemWidget)
        return;
    if (_promotionData->ProductsData.empty() || !_promotionData->ProductsData.front()) {
        AppLegacyLoggers::Instance().UI.Warning(
            "BundleWithHighlightPopup - Promotion contains no products or haven't been initialized.");
        return;
    }
    const ProductData& product = *_promotionData->ProductsData.front();
    if (product.Items.empty() || !product.Items.front()) {
        AppLegacyLoggers::Instance().UI.Warning("BundleWithHighlightPopup - Promotion product needs at least 1 item!");
        return;
    }
    // Unset, the widget keeps the camera and the root it was authored with.
    if (_3dRenderCamera && _3dModelRoot)
        _highlightedItemWidget->SetRenderElements(_3dRenderCamera, _3dModelRoot);
    _highlightedItemWidget->SetData(*product.Items.front(), false, true);
}

void MultipleBundlesPromotionPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    SetProducts();
}

bool MultipleBundlesPromotionPopup::ShouldShowAddedValueLabel() const {
    if (!_promotionData || _moreValueBundleIndex < 0 ||
        static_cast<size_t>(_moreValueBundleIndex) >= _promotionData->ProductsData.size())
        return false;
    const Shared<ProductData>& product = _promotionData->ProductsData[_moreValueBundleIndex];
    return product && !AppManagers::Shop().IsProductOwned(*product) && PromotionPopup::ShouldShowAddedValueLabel();
}

void MultipleBundlesPromotionPopup::SetProducts() {
    if (!_promotionData) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} has not been initialized.",
                                                     _scheduledPromotionData ? _scheduledPromotionData->ID : ""));
        return;
    }
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    if (_mustMatchProductCount && products.size() != _productWidgets.size()) {
        AppLegacyLoggers::Instance().UI.Error(Format("Promotion {0} should have {1} products for popup: {2}.",
                                                     _promotionData->ID, _productWidgets.size(), Owner().Name()));
        return;
    }
    for (size_t i = 0; i < _productWidgets.size(); ++i) {
        if (!_productWidgets[i])
            continue;
        const bool filled = i < products.size() && products[i];
        _productWidgets[i]->Owner().SetActive(filled);
        if (filled)
            _productWidgets[i]->SetData(products[i], {this, &MultipleBundlesPromotionPopup::TryPurchase});
    }
}

void MultipleBundlesPromotionPopup::TryPurchase(const Shared<ProductData>& product) {
    _purchaseFlowController.DoPurchase(product,
                                       {this,
                                        [this] {
                                            Refresh();
                                            for (const Ref<ProductWidget>& widget : _productWidgets)
                                                if (widget)
                                                    widget->Refresh();
                                        }},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

void ThreeSeparateProductsPromotionsPopup::PrepareShow() {
    // Unset, each widget keeps the camera and the root it was authored with.
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget && _3dCamera && _rewardItemRoot)
            widget->SetRenderElements(_3dCamera, _rewardItemRoot);
    PromotionPopup::PrepareShow();
}

void ThreeSeparateProductsPromotionsPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    if (!_promotionData)
        return;
    SetProducts();
    SetButtons();
    if (_promotionImageLoader && _promotionDisplayData)
        _promotionImageLoader->Request(_promotionDisplayData->IconId, _defaultPromotionImage);
}

void ThreeSeparateProductsPromotionsPopup::SetProducts() {
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    if (!products.empty() && products.size() != _rewardItemWidgets.size()) {
        AppLegacyLoggers::Instance().Meta.Warning(
            Format("Product widgets and producst numbers don't match! Product widgets: {0} Products: {1}",
                   _rewardItemWidgets.size(), products.size()));
        return;
    }
    for (size_t i = 0; i < products.size(); ++i) {
        const Shared<RewardItemData> item = products[i] ? products[i]->GetMainItem() : nullptr;
        if (_rewardItemWidgets[i] && item)
            _rewardItemWidgets[i]->SetData(*item, false, true);
        if (item)
            SetEventMultiplier(i, *item);
    }
}

void ThreeSeparateProductsPromotionsPopup::SetEventMultiplier(size_t index, const RewardItemData& item) {
    if (index >= _eventMultipliers.size() || !_eventMultipliers[index])
        return;
    AddedMultiplierWidget& multiplier = *_eventMultipliers[index];
    multiplier.Hide();
    const std::string& eventId = _promotionData->LinkedEventId;
    if (eventId.empty())
        return;
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    if (item.IsCharacter())
        multiplier.SetMultiplier(
            multipliers.GetCharacterEventMultiplierValue(item.GetCharacterOutfitId().Character, eventId));
    else if (item.IsBoard())
        multiplier.SetMultiplier(multipliers.GetBoardEventMultiplierValue(item.GetBoardUpgradeId().Board, eventId));
}

void ThreeSeparateProductsPromotionsPopup::SetButtons() {
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    for (size_t i = 0; i < _purchaseButtons.size(); ++i) {
        const Ref<VORNButton>& purchase = _purchaseButtons[i];
        const Ref<VORNButton> view = i < _viewButtons.size() ? _viewButtons[i] : Ref<VORNButton>();
        if (i >= products.size() || !products[i]) {
            AppLegacyLoggers::Instance().Meta.Error(" Something is wrong with the set up of the promotion!");
            return;
        }
        const Shared<ProductData>& product = products[i];
        const Shared<RewardItemData> item = product->GetMainItem();
        bool owned = false;
        std::string itemView;
        if (item && item->Type == RewardType::Hoverboard) {
            owned = AppManagers::Boards().IsOwned(item->ID);
            itemView = ViewConfigIds::UiBoardsPopupView;
        } else if (item && item->Type == RewardType::Character) {
            owned = AppManagers::Characters().IsOwned(item->ID);
            itemView = ViewConfigIds::UiCharactersPopupView;
        }
        // An item that the running season gives is won there, not bought: its button opens the hunt on its tier.
        const Shared<RewardItemData> seasonReward =
            !owned && item && (item->Type == RewardType::Character || item->Type == RewardType::Hoverboard)
                ? AppManagers::Season().FindSeasonHuntItemReward(item->Type == RewardType::Character
                                                                     ? ItemIdentifier(item->GetCharacterOutfitId())
                                                                     : ItemIdentifier(item->GetBoardUpgradeId()))
                : nullptr;
        if (seasonReward) {
            ShowButton(purchase, false);
            ShowButton(view, true);
            if (view)
                view->OnClick.Add(this, [seasonReward] {
                    auto info = New<SeasonHuntPanelStateInfo>();
                    info->AutoScrollReward = seasonReward;
                    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntView, std::move(info));
                });
            continue;
        }
        if (owned) {
            ShowButton(purchase, false);
            ShowButton(view, true);
            if (view)
                view->OnClick.Add(this, [itemView, item] {
                    const ItemIdentifier selected = item->Type == RewardType::Character
                                                        ? ItemIdentifier(item->GetCharacterOutfitId())
                                                        : ItemIdentifier(item->GetBoardUpgradeId());
                    UIManager::Navigation().QueueNavigation(itemView, New<ItemPanelStateInfo>(selected));
                });
            continue;
        }
        ShowButton(view, false);
        if (!purchase)
            continue;
        if (const Ref<PriceDisplay> price = purchase->GetComponentInChildren<PriceDisplay>(); price && product->Cost)
            price->SetPrice(*product->Cost, false);
        Delegate<> action = ActionFor(product);
        ShowButton(purchase, static_cast<bool>(action));
        if (action)
            purchase->OnClick.Add(this, [action] { action(); });
    }
}

void ThreeSeparateProductsPromotionsPopup::UpdateContext() {
    PromotionPopup::UpdateContext();
    RemoveListeners();
    if (_promotionData)
        SetButtons();
}

void ThreeSeparateProductsPromotionsPopup::RemoveListeners() {
    for (const auto* buttons : {&_purchaseButtons, &_viewButtons})
        for (const Ref<VORNButton>& button : *buttons)
            if (button)
                button->OnClick.RemoveAll(this);
}

void ThreeSeparateProductsPromotionsPopup::Hide() {
    PromotionPopup::Hide();
    RemoveListeners();
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->Cleanup();
}

VORN_REFLECT(PromotionPopup, Slice) {
    FIELDS(_timeIndicator, _headlineText, _descriptionText, _additionalText, _saleLabelRoot, _saleText, _bannerRoot,
           _availableBanners, _colorSchemaReceiver, _purchaseButton, _debug);
    METHODS(CloseView);
}

VORN_REFLECT(SingleProductPromotionPopup, PromotionPopup) {
    FIELDS(_promotionIcon, _promotionWidgetImage, _promotionIconLoader, _promotionImageLoader, _productWidget,
           _priceDisplay, _viewButton);
}

VORN_REFLECT(BundleWithHighlightPopup, SingleProductPromotionPopup) {
    FIELDS(_highlightedItemWidget, _3dModelRoot, _3dRenderCamera);
}

VORN_REFLECT(MultipleBundlesPromotionPopup, PromotionPopup) {
    FIELDS(_productWidgets, _mustMatchProductCount, _moreValueBundleIndex);
}

VORN_REFLECT(ThreeSeparateProductsPromotionsPopup, PromotionPopup) {
    FIELDS(_purchaseButtons, _viewButtons, _rewardItemWidgets, _eventMultipliers, _promotionImageLoader,
           _rewardItemRoot, _3dCamera, _defaultPromotionImage);
}

} // namespace VORN::Tarnox
