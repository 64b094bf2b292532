/*
 * Sells one character or board through the crew's details widget and goes back by itself once the
 * bought skin's rewards have been shown. PrepareShow takes the item and skin from the payload,
 * picks the widget by the item's runtime type and subscribes; PrepareHide unsubscribes through
 * Detach. A purchase is noticed only through the added events of the characters and boards
 * managers, which set _autoClose. The navigation itself waits for the reward view system's
 * last-reward event, so that the popup does not vanish under the reward views.
 */
#include "meta/store/screens/SkinnableItemPurchasePopup.h"

#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/topbar/TopMenuBar.h"
#include "meta/store/screens/SkinnableItemPurchasePopupStateInfo.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/AppManagers.h"
#include "records/economy/ProductData.h"
#include "records/economy/PromotionData.h"
#include "ui/UIManager.h"
#include "ui/text/UITimeIndicator.h"

namespace VORN::Tarnox {

namespace {

/// The top bar's event-coins counter, shown or hidden at once.
void ShowEventCoinsTemporary(bool show) {
    // Instance() is called only when a manager exists, and a top bar of another type gives null
    // from the cast; in both cases nothing happens.
    UIManager* ui = UIManager::IsInstantiated() ? UIManager::Instance().Get() : nullptr;
    if (auto* bar = ui ? dynamic_cast<TopMenuBar*>(ui->TopBar().Get()) : nullptr)
        bar->ShowEventCoinsTemporary(show, true);
}

bool CostsEventCoins(const Shared<ProductData>& product) {
    // A null product or one without a cost gives false, which hides the counter.
    return product && product->Cost && product->Cost->CurrencyType == CurrencyType::EventCoins;
}
} // namespace

// --- SkinnableItemPurchasePopup ---

void SkinnableItemPurchasePopup::PrepareShow() {
    Slice::PrepareShow();
    const Shared<SkinnableItemPurchasePopupStateInfo> info = Payload<SkinnableItemPurchasePopupStateInfo>();
    if (!info)
        return;
    // Both widgets go off first, because the choice below only turns one on: going from a
    // character to a board would otherwise leave both on show.
    HideAll();
    _currentItem = info->Item;
    // Drops a close still pending from an earlier showing, so that an unrelated last reward does
    // not shut this one.
    _autoClose = false;
    _selectedSkin = info->SelectedSkinId;
    // The fallback is stored, not just displayed, because OnItemAdded compares each new skin with
    // _selectedSkin.
    if (_selectedSkin.empty() && _currentItem)
        _selectedSkin = _currentItem->GetSkinId(0);
    // The runtime type decides, and the matching widget must be set: a board without _boardWidget
    // ends in the error too. A null item fails both casts and is logged as "None".
    if (std::dynamic_pointer_cast<AvailableBoard>(_currentItem) && _boardWidget)
        ShowItem(_boardWidget);
    else if (std::dynamic_pointer_cast<AvailableCharacter>(_currentItem) && _characterWidget)
        ShowItem(_characterWidget);
    else
        return AppLegacyLoggers::Instance().UI.Error("Item not supported " +
                                                     (_currentItem ? _currentItem->ID() : std::string("None")));

    // A second PrepareShow without a hide between them swaps the item but must not add the
    // handlers again.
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

void SkinnableItemPurchasePopup::Detach() {
    // The exchange lets the removal run once for each attachment; a hide after an unsupported
    // item, which never subscribed, returns here.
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

Ref<SkinnableItemDetailsWidget> SkinnableItemPurchasePopup::ShownWidget() const {
    // The widget is found from its active state and not remembered, so it follows HideAll and
    // ShowItem without a field to keep in step.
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
    // Called directly because on the first showing the widget's selection event has no handler
    // yet: PrepareShow subscribes after this.
    OnSelectedItemChanged(_selectedSkin);
}

void SkinnableItemPurchasePopup::OnSelectedItemChanged(std::string skin) {
    // The popup sells the skin it was opened for: another one looked at and bought keeps it open.
    ShowEventCoinsTemporary(_currentItem && CostsEventCoins(_currentItem->GetProduct(skin)));
}

void SkinnableItemPurchasePopup::OnCharacterAdded(CharacterOutfitIdentifier characterOutfitIdentifier,
                                                  RewardOrigin /*origin*/) {
    // OnItemAdded compares only strings, so this check keeps a character event from matching a
    // board that has the same id.
    if (std::dynamic_pointer_cast<AvailableCharacter>(_currentItem))
        OnItemAdded(characterOutfitIdentifier.ItemId(), characterOutfitIdentifier.SkinId());
}

void SkinnableItemPurchasePopup::OnBoardAdded(BoardUpgradeIdentifier boardUpgradeIdentifier, RewardOrigin /*origin*/) {
    if (std::dynamic_pointer_cast<AvailableBoard>(_currentItem))
        OnItemAdded(boardUpgradeIdentifier.ItemId(), boardUpgradeIdentifier.SkinId());
}

void SkinnableItemPurchasePopup::OnItemAdded(const std::string& itemId, const std::string& skinId) {
    // An empty skin and "default" name the same skin.
    const auto sameSkin = [](std::string_view a, std::string_view b) {
        return a == b || (IsDefaultSkin(a) && IsDefaultSkin(b));
    };
    // This only marks the close, since the reward views are still to come. With "default"
    // selected, an added skin of "" or "default" sets the flag, while another outfit of the same
    // character does not.
    if (_autoCloseOnPurchase && _currentItem && itemId == _currentItem->ID() && sameSkin(skinId, _selectedSkin))
        _autoClose = true;
}

void SkinnableItemPurchasePopup::HandleLastRewardShown() {
    // Taking the flag back to false makes one purchase lead to one step back; last rewards with no
    // matching purchase before them are ignored.
    if (std::exchange(_autoClose, false))
        UIManager::Navigation().QueueGoBackNavigation();
}

VORN_REFLECT(SkinnableItemPurchasePopup, Slice) {
    FIELDS(_characterWidget, _boardWidget, _rewardViewSystem, _autoCloseOnPurchase);
}

} // namespace VORN::Tarnox
