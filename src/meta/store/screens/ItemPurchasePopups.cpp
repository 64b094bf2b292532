/*
 * Runs two purchase popups that close themselves once the reward has been shown. The skinnable one
 * displays a character or a board in a details widget and learns of a purchase from the managers'
 * added events; a match arms _autoClose. The consumable one buys through its own
 * PurchaseFlowController, which reports success to a callback, and arms _autoClose only for a
 * video's reward. In both, HandleLastRewardShown spends the flag and queues the go-back. Both also
 * set the top bar's event-coins counter to suit the product on show and hide it in PrepareHide.
 */
#include "meta/store/screens/ItemPurchasePopups.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/ItemDetailsWidgets.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/screens/ItemPurchasePopupStateInfos.h"
#include "meta/store/widgets/ProductWidgets.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "ui/UIManager.h"
#include "ui/text/TimeLabels.h"

namespace VORN::Tarnox {
namespace {

/// The top bar's event-coins counter, shown or hidden at once.
void ShowEventCoinsTemporary(bool show) {
    // The manager may not exist, and the bar may be absent or of another type; then nothing
    // happens.
    UIManager* ui = UIManager::IsInstantiated() ? UIManager::Instance().Get() : nullptr;
    if (auto* bar = ui ? dynamic_cast<TopMenuBar*>(ui->TopBar().Get()) : nullptr)
        bar->ShowEventCoinsTemporary(show, true);
}

bool CostsEventCoins(const Shared<ProductData>& product) {
    return product && product->Cost && product->Cost->CurrencyType == CurrencyType::EventCoins;
}

} // namespace

// --- SkinnableItemPurchasePopup ---

void SkinnableItemPurchasePopup::PrepareShow() {
    Slice::PrepareShow();
    const Shared<SkinnableItemPurchasePopupStateInfo> info = Payload<SkinnableItemPurchasePopupStateInfo>();
    if (!info)
        return;
    // Both widgets are hidden first, so a popup reused for a board after a character does not show
    // the two together.
    HideAll();
    _currentItem = info->Item;
    // A flag left armed by an earlier showing would close this one at the next reward.
    _autoClose = false;
    _selectedSkin = info->SelectedSkinId;
    // When no skin was asked for, the item's first one is selected.
    if (_selectedSkin.empty() && _currentItem)
        _selectedSkin = _currentItem->GetSkinId(0);
    if (std::dynamic_pointer_cast<AvailableBoard>(_currentItem) && _boardWidget)
        ShowItem(_boardWidget);
    else if (std::dynamic_pointer_cast<AvailableCharacter>(_currentItem) && _characterWidget)
        ShowItem(_characterWidget);
    else
        return AppLegacyLoggers::Instance().UI.Error("Item not supported " +
                                                     (_currentItem ? _currentItem->ID() : std::string("None")));

    // On a repeated showing without a hide in between, the listeners are still attached; adding
    // them again would run each handler twice.
    if (_attached)
        return;
    _attached = true;
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.Add(this, &SkinnableItemPurchasePopup::HandleLastRewardShown);
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.Add(this, &SkinnableItemPurchasePopup::OnCharacterAdded);
    characters.OnOutfitAdded.Add(this, &SkinnableItemPurchasePopup::OnCharacterAdded);
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardAdded.Add(this, &SkinnableItemPurchasePopup::OnBoardAdded);
    boards.OnBoardUpgradeAdded.Add(this, &SkinnableItemPurchasePopup::OnBoardAdded);
    for (const Ref<SkinnableItemDetailsWidget>& widget : {_characterWidget, _boardWidget})
        if (widget)
            widget->OnSelectionSkinChanged.Add(this, &SkinnableItemPurchasePopup::OnSelectedItemChanged);
}

void SkinnableItemPurchasePopup::PrepareHide() {
    Slice::PrepareHide();
    Detach();
    ShowEventCoinsTemporary(false);
}

// The flag is cleared as it is tested, so a second call does nothing. The removals mirror the
// subscriptions in PrepareShow and must be kept in step with them.
void SkinnableItemPurchasePopup::Detach() {
    if (!std::exchange(_attached, false))
        return;
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    AppManagers::Characters().OnCharacterAdded.RemoveAll(this);
    AppManagers::Characters().OnOutfitAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
    AppManagers::Boards().OnBoardUpgradeAdded.RemoveAll(this);
    for (const Ref<SkinnableItemDetailsWidget>& widget : {_characterWidget, _boardWidget})
        if (widget)
            widget->OnSelectionSkinChanged.RemoveAll(this);
}

// Empty when neither widget is active; the character widget is asked first.
Ref<SkinnableItemDetailsWidget> SkinnableItemPurchasePopup::ShownWidget() const {
    for (const Ref<SkinnableItemDetailsWidget>& widget : {_characterWidget, _boardWidget})
        if (widget && widget->Owner().ActiveSelf())
            return widget;
    return {};
}

void SkinnableItemPurchasePopup::HideAll() {
    for (const Ref<SkinnableItemDetailsWidget>& widget : {_characterWidget, _boardWidget})
        if (widget)
            widget->SetVisible(false);
}

void SkinnableItemPurchasePopup::ShowItem(const Ref<SkinnableItemDetailsWidget>& widget) {
    widget->SetVisible(true);
    widget->DisplayItem(_currentItem, _selectedSkin, false);
    // Called directly because on a first showing the popup does not listen to the widget yet, and
    // the counter would miss the starting skin.
    OnSelectedItemChanged(_selectedSkin);
}

// Taken by value because ShowItem passes _selectedSkin itself; through a reference, the string
// would be moved into itself.
void SkinnableItemPurchasePopup::OnSelectedItemChanged(std::string skin) {
    _selectedSkin = std::move(skin);
    // The product is looked up per skin, so the counter has to be decided again at each change of
    // selection.
    ShowEventCoinsTemporary(_currentItem && CostsEventCoins(_currentItem->GetProduct(_selectedSkin)));
}

// Serves new characters and new outfits alike, since the identifier carries both ids. While a
// board is on show, the event is passed over.
void SkinnableItemPurchasePopup::OnCharacterAdded(CharacterOutfitIdentifier characterOutfitIdentifier,
                                                  RewardOrigin /*origin*/) {
    if (std::dynamic_pointer_cast<AvailableCharacter>(_currentItem))
        OnItemAdded(characterOutfitIdentifier.ItemId(), characterOutfitIdentifier.SkinId());
}

void SkinnableItemPurchasePopup::OnBoardAdded(BoardUpgradeIdentifier boardUpgradeIdentifier, RewardOrigin /*origin*/) {
    if (std::dynamic_pointer_cast<AvailableBoard>(_currentItem))
        OnItemAdded(boardUpgradeIdentifier.ItemId(), boardUpgradeIdentifier.SkinId());
}

// Only arms the flag; the go-back waits for HandleLastRewardShown, so the popup does not leave in
// the middle of the reward views. Another item, or another skin of this one, changes nothing: with
// "red" selected, gaining "blue" keeps the popup open.
void SkinnableItemPurchasePopup::OnItemAdded(const std::string& itemId, const std::string& skinId) {
    // An empty skin and "default" name the same skin.
    const auto sameSkin = [](std::string_view a, std::string_view b) {
        return a == b || (IsDefaultSkin(a) && IsDefaultSkin(b));
    };
    if (_autoCloseOnPurchase && _currentItem && itemId == _currentItem->ID() && sameSkin(skinId, _selectedSkin))
        _autoClose = true;
}

// The event does not say whose reward has ended, so only an armed flag leads to closing, and it
// does so once.
void SkinnableItemPurchasePopup::HandleLastRewardShown() {
    if (std::exchange(_autoClose, false))
        UIManager::Navigation().QueueGoBackNavigation();
}

// --- ConsumableItemPurchasePopup ---

void ConsumableItemPurchasePopup::PrepareShow() {
    Slice::PrepareShow();
    if (const Ref<SystemProvider> systems = SystemProvider::Instance())
        _rewardViewSystem = systems->GetSystem<RewardViewSystem>();
    const Shared<ConsumableItemPurchasePopupStateInfo> info = Payload<ConsumableItemPurchasePopupStateInfo>();
    if (info && info->Product) {
        _product = info->Product;
        _autoClose = false;
        if (_rewardWidget)
            if (const Shared<RewardItemData> main = _product->GetMainItem())
                _rewardWidget->SetData(*main);
        if (_productWidget)
            _productWidget->SetData(_product, {this, &ConsumableItemPurchasePopup::OnTryToPurchase},
                                    {this, &ConsumableItemPurchasePopup::OnAdWatchSuccess}, {});
        // The promotion is looked up only for products that the shop counts as promoted; the
        // others get null here and a hidden timer.
        const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().IsPromotionProduct(_product->Id)
                                                             ? AppManagers::Shop().FindPromotionOf(*_product)
                                                             : nullptr;
        if (promotion)
            ShowOfferTimer(promotion->TimeSlotId);
        else if (_offerTimer)
            _offerTimer->Owner().SetActive(false);
        SetupEventCoinsMiniBar(*_product);
    }
    // The exchange is reached only when the system exists, so _listening turns true just when the
    // handler is really added.
    if (_rewardViewSystem && !std::exchange(_listening, true))
        _rewardViewSystem->OnLastRewardShown.Add(this, &ConsumableItemPurchasePopup::HandleLastRewardShown);
}

void ConsumableItemPurchasePopup::PrepareHide() {
    Slice::PrepareHide();
    if (_rewardViewSystem && std::exchange(_listening, false))
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    ShowEventCoinsTemporary(false);
}

// Removes the listener here too, for a popup destroyed without PrepareHide, and tears down the
// flow, which was given callbacks into this object.
void ConsumableItemPurchasePopup::OnDestroy() {
    if (_rewardViewSystem)
        _rewardViewSystem->OnLastRewardShown.RemoveAll(this);
    _purchaseFlowController.Teardown();
    Slice::OnDestroy();
}

void ConsumableItemPurchasePopup::ShowOfferTimer(const std::string& timeSlotId) {
    const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(timeSlotId);
    if (!_offerTimer || !status.Happening)
        return;
    _offerTimer->Owner().SetActive(true);
    _offerTimer->SetTargetTime(status.EndTime);
}

void ConsumableItemPurchasePopup::SetupEventCoinsMiniBar(const ProductData& productData) {
    // The counter matters both when paying with event coins and when receiving them. A currency
    // pack whose main item is event coins shows it whatever its price; a pack of keys shows it
    // only if event coins can buy it.
    const Shared<RewardItemData> main = productData.GetMainItem();
    const bool eventCoinsPack = productData.ProductType == ProductType::CurrencyPack && main && main->IsCurrency() &&
                                main->GetCurrencyType() == CurrencyType::EventCoins;
    ShowEventCoinsTemporary(productData.IsBuyableWith(CurrencyType::EventCoins) || eventCoinsPack);
}

void ConsumableItemPurchasePopup::OnTryToPurchase(Shared<ProductData> productData) {
    _purchaseFlowController.DoPurchase(std::move(productData), {this, &ConsumableItemPurchasePopup::OnPurchaseSuccess},
                                       {}, RewardOrigin::Default, RewardPlacement::Store, true);
}

// Leaves _autoClose alone: a purchase closes from here, and arming the flag as well could queue a
// second go-back.
void ConsumableItemPurchasePopup::OnPurchaseSuccess() {
    // In the frame in which the last reward view closes, when a go-back must wait for that navigation.
    if (_autoCloseOnPurchase)
        UIManager::Navigation().QueueGoBackNavigation();
}

void ConsumableItemPurchasePopup::OnAdWatchSuccess(Shared<RewardItemData> rewardItemData) {
    // Armed before the view is queued, so the flag is already set when the end of that view is
    // reported.
    if (_autoCloseOnPurchase)
        _autoClose = true;
    if (_rewardViewSystem && rewardItemData)
        _rewardViewSystem->QueueRewardView(*rewardItemData, RewardPlacement::Store);
}

void ConsumableItemPurchasePopup::HandleLastRewardShown() {
    if (std::exchange(_autoClose, false))
        UIManager::Navigation().QueueGoBackNavigation();
}

// _rewardViewSystem is a listed field here but not in the popup below, whose PrepareShow looks it
// up instead.
VORN_REFLECT(SkinnableItemPurchasePopup, Slice) {
    FIELDS(_characterWidget, _boardWidget, _rewardViewSystem, _autoCloseOnPurchase);
}

VORN_REFLECT(ConsumableItemPurchasePopup, Slice) {
    FIELDS(_rewardWidget, _productWidget, _offerTimer, _autoCloseOnPurchase);
}

} // namespace VORN::Tarnox
