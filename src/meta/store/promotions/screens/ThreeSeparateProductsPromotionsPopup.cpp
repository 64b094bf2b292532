/*
 * Fills a row of reward widgets and button pairs from the promotion's products, matching them by
 * index across parallel lists. Applying a state sets the widgets, the event multipliers, the
 * buttons, the image and then the colours. Each button pair ends up in one of three cases: season
 * hunt, owned item or purchase. A context update redoes only the buttons, and hiding removes their
 * listeners and cleans the widgets up.
 */
#include "meta/store/promotions/screens/ThreeSeparateProductsPromotionsPopup.h"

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
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/store/promotions/ProductPromotionStateInfo.h"
#include "meta/store/promotions/PromotionsHelper.h"
#include "meta/store/widgets/ProductWidget.h"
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
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
// Camera and root are handed over only as a pair, and before the base prepares the popup.
void ThreeSeparateProductsPromotionsPopup::PrepareShow() {
    // Unset, each widget keeps the camera and the root it was authored with.
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget && _3dCamera && _rewardItemRoot)
            widget->SetRenderElements(_3dCamera, _rewardItemRoot);
    PromotionPopup::PrepareShow();
}

// The base runs first, as the setters read `_promotionData` and dereference it without a check of
// their own.
void ThreeSeparateProductsPromotionsPopup::ApplyStateInfo(const Shared<StateInfo>& stateInfo) {
    PromotionPopup::ApplyStateInfo(stateInfo);
    if (!_promotionData)
        return;
    SetProducts();
    SetButtons();
    if (_promotionImageLoader && _promotionDisplayData)
        _promotionImageLoader->Request(_promotionDisplayData->IconId, _defaultPromotionImage);
    // Again once the products are in: the schema colours their widgets too.
    ApplyColorSchema();
}

// Fills the widgets from each product's first item, while `SetButtons` goes by the product's main
// item; a product whose two differ shows one and sells by the other.
void ThreeSeparateProductsPromotionsPopup::SetProducts() {
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    // The loop below indexes the widgets without a bounds check, so the counts must agree. With
    // three widgets and two products it logs and returns, leaving the widgets as they were. An
    // empty product list passes without a warning and changes nothing.
    if (!products.empty() && products.size() != _rewardItemWidgets.size()) {
        AppLegacyLoggers::Instance().Meta.Warning(
            Format("Product widgets and producst numbers don't match! Product widgets: {0} Products: {1}",
                   _rewardItemWidgets.size(), products.size()));
        return;
    }
    for (size_t i = 0; i < products.size(); ++i) {
        const Shared<RewardItemData> item =
            products[i] && !products[i]->Items.empty() ? products[i]->Items.front() : nullptr;
        if (_rewardItemWidgets[i] && item)
            _rewardItemWidgets[i]->SetData(*item, false, true);
        if (item)
            SetEventMultiplier(i, *item);
    }
}

// The multiplier list may be shorter than the product list or have unset entries; such an index is
// skipped.
void ThreeSeparateProductsPromotionsPopup::SetEventMultiplier(size_t index, const RewardItemData& item) {
    if (index >= _eventMultipliers.size() || !_eventMultipliers[index])
        return;
    AddedMultiplierWidget& multiplier = *_eventMultipliers[index];
    // Hidden first, so a value from an earlier state doesn't linger when there is no linked event
    // or the item is neither a character nor a board.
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

// Only adds click listeners and never removes them. Each pair is decided afresh from what the
// managers say now, in the order season reward, owned, purchase; a product without a main item
// falls through to purchase.
void ThreeSeparateProductsPromotionsPopup::SetButtons() {
    const std::vector<Shared<ProductData>>& products = _promotionData->ProductsData;
    for (size_t i = 0; i < _purchaseButtons.size(); ++i) {
        const Ref<VORNButton>& purchase = _purchaseButtons[i];
        // There may be fewer view buttons than purchase buttons; the missing one becomes an empty
        // reference, which `ShowButton` skips.
        const Ref<VORNButton> view = i < _viewButtons.size() ? _viewButtons[i] : Ref<VORNButton>();
        // A gap ends the whole setup, not just this pair. With three buttons and two products,
        // pairs 0 and 1 are set, then index 2 logs the error and returns.
        if (i >= products.size() || !products[i]) {
            AppLegacyLoggers::Instance().Meta.Error(" Something is wrong with the set up of the promotion!");
            return;
        }
        const Shared<ProductData>& product = products[i];
        const Shared<RewardItemData> item = product->GetMainItem();
        // `owned` can become true only for a board or a character, and then `itemView` is set with
        // it. The view listener below relies on this when it dereferences the item and picks the
        // view.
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
        // Owned items never get here, because the lookup above is skipped for them; an item
        // already won therefore opens its own panel and not the hunt.
        if (seasonReward) {
            ShowButton(purchase, false);
            ShowButton(view, true);
            // The reward is captured by value, as the listener runs long after this pass of the
            // loop has ended.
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
                    // Both branches are wrapped in `ItemIdentifier` to give the conditional one
                    // common type, since outfit ids and board upgrade ids are read through
                    // different getters.
                    const ItemIdentifier selected = item->Type == RewardType::Character
                                                        ? ItemIdentifier(item->GetCharacterOutfitId())
                                                        : ItemIdentifier(item->GetBoardUpgradeId());
                    UIManager::Navigation().QueueNavigation(itemView, New<ItemPanelStateInfo>(selected));
                });
            continue;
        }
        // The purchase case: neither owned nor given by the season.
        ShowButton(view, false);
        if (!purchase)
            continue;
        if (const Ref<PriceDisplay> price = purchase->GetComponentInChildren<PriceDisplay>(); price && product->Cost)
            price->SetPrice(*product->Cost, false);
        // An empty action hides the button, so no visible button is left without an effect. The
        // listener keeps its own copy, because each button has a different action.
        Delegate<> action = ActionFor(product);
        ShowButton(purchase, static_cast<bool>(action));
        if (action)
            purchase->OnClick.Add(this, [action] { action(); });
    }
}

// Ownership and season rewards may have changed since the state was applied, so the buttons are
// decided again. The old listeners must go first, or one tap would run both the old action and the
// new one.
void ThreeSeparateProductsPromotionsPopup::UpdateContext() {
    PromotionPopup::UpdateContext();
    RemoveListeners();
    if (_promotionData)
        SetButtons();
}

void ThreeSeparateProductsPromotionsPopup::RemoveListeners() {
    // The lists are taken by address, because an initializer list of the vectors themselves would
    // copy them and all their references.
    for (const auto* buttons : {&_purchaseButtons, &_viewButtons})
        for (const Ref<VORNButton>& button : *buttons)
            if (button)
                button->OnClick.RemoveAll(this);
}

// The widgets are cleaned up after the listeners are gone; unset entries in either list are
// skipped.
void ThreeSeparateProductsPromotionsPopup::Hide() {
    PromotionPopup::Hide();
    RemoveListeners();
    for (const Ref<RewardItemWidget>& widget : _rewardItemWidgets)
        if (widget)
            widget->Cleanup();
}

VORN_REFLECT(ThreeSeparateProductsPromotionsPopup, PromotionPopup) {
    FIELDS(_purchaseButtons, _viewButtons, _rewardItemWidgets, _eventMultipliers, _promotionImageLoader,
           _rewardItemRoot, _3dCamera, _defaultPromotionImage);
}

} // namespace VORN::Tarnox
