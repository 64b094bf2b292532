/*
 * Keeps an item and a skin id and turns a click into the action of the button's current state. The
 * item has to be bound before the skin, because a refresh needs both. UpdateButton receives the
 * state and shows or hides the button; OnButtonClicked then leads to a purchase, a navigation or a
 * hook of the subclass. Product and price are looked up from the item and skin at each use, so a
 * new selection leaves no old product behind.
 */
#include "meta/crew/widgets/SkinnableItemActionButton.h"

#include "core/Format.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

void SkinnableItemActionButton::OnCreate() {
    MultiStateButton::OnCreate();
    // The price is filled in through this hook on the Purchase state, which is why UpdateButton
    // doesn't touch it. The state constants are string views, while the states are keyed by
    // std::string, hence the conversion.
    HookOnShowCallback(std::string(ItemActionState::Purchase), {this, &SkinnableItemActionButton::ShowPurchaseButton});
}

void SkinnableItemActionButton::SetSelectedSkin(std::string skinId) {
    _selectedSkin = std::move(skinId);
    RefreshIfBound();
}

void SkinnableItemActionButton::RefreshIfBound() {
    // Without an item or with an empty skin id the call is dropped. Initialize doesn't refresh, so
    // a newly bound item takes effect at the next call that gets past this test.
    if (_item && !_selectedSkin.empty())
        RefreshButton();
}

void SkinnableItemActionButton::Hide() {
    Owner().SetActive(false);
}

void SkinnableItemActionButton::Show() {
    if (ButtonType != ItemActionState::Hidden)
        Owner().SetActive(true);
}

bool SkinnableItemActionButton::IsShowingDefaultSkin() const {
    // Index 0 is the same default that DisplayItem falls back to for an empty skin id. False while
    // no item is bound.
    return _item && _selectedSkin == _item->GetSkinId(0);
}

bool SkinnableItemActionButton::IsBundleOfferActive() const {
    // Tests the whole hierarchy: a bundle button that is itself active under an inactive parent
    // doesn't count.
    return _bundleOfferButton && _bundleOfferButton->Owner().ActiveInHierarchy();
}

Shared<ProductData> SkinnableItemActionButton::SelectedProduct() const {
    return _item ? _item->GetProduct(_selectedSkin) : nullptr;
}

void SkinnableItemActionButton::ShowPriceIn(PriceDisplay& display) {
    const Shared<ProductData> product = SelectedProduct();
    // Cost is tested before IsFree, so a product without one shows no price at all, not even the
    // free text. Past this return it can be dereferenced.
    if (!product || !product->Cost) {
        display.HidePrice();
        return;
    }
    if (product->IsFree())
        display.ForcePriceText([] { return AppManagers::Localization().GetString(FreePurchaseKey); }, false);
    else
        display.SetPrice(*product->Cost, false);
}

void SkinnableItemActionButton::ShowPurchaseButton() {
    if (_purchaseButtonPrice)
        ShowPriceIn(*_purchaseButtonPrice);
}

void SkinnableItemActionButton::UpdateButton(const std::string& state) {
    // Hidden isn't passed on to the base class: the owner is switched off and the visuals of the
    // previous state stay as they were.
    if (state == ItemActionState::Hidden) {
        Owner().SetActive(false);
        return;
    }
    Show();
    MultiStateButton::UpdateButton(state);
}

void SkinnableItemActionButton::OnButtonClicked(const std::string& state) {
    // A state without a branch, such as Selected or Locked, ignores the click. UpgradeToggle acts
    // through OnToggleClicked instead, and Tokens ends in the same purchase as Purchase.
    if (state == ItemActionState::Select)
        OnSelectButtonPressed();
    else if (state == ItemActionState::Purchase)
        OnPurchaseButtonPressed();
    else if (state == ItemActionState::Tokens)
        OnTokensButtonPressed();
    else if (state == ItemActionState::ViewSeasonHunt)
        OnViewSeasonHuntButtonPressed();
    else if (state == ItemActionState::ViewChallenge)
        OnViewChallengeButtonPressed();
    else if (state == ItemActionState::Try)
        OnTryButtonPressed();
    else if (state == ItemActionState::Play)
        OnPlayButtonPressed();
    else if (state == ItemActionState::Cooldown)
        OnCooldownButtonPressed();
}

void SkinnableItemActionButton::OnToggleClicked(const std::string& state, bool isOn) {
    if (state == ItemActionState::UpgradeToggle)
        OnUpgradeButtonToggled(isOn);
}

void SkinnableItemActionButton::OnPurchaseButtonPressed() {
    // Looked up at the moment of the click, so the purchase is for the skin selected now. The flow
    // continues after this method returns: Update ticks the controller and OnDestroy tears it
    // down.
    const Shared<ProductData> product = SelectedProduct();
    if (!product)
        return;
    // The managers' events refresh the button once the purchase has granted the skin.
    _purchaseFlowController.DoPurchase(product,
                                       {this,
                                        [this] {
                                            if (_purchasedSound)
                                                _purchasedSound->Raise();
                                        }},
                                       nullptr, RewardOrigin::Default, RewardPlacement::Store, true);
}

void SkinnableItemActionButton::OnViewSeasonHuntButtonPressed() {
    const ItemIdentifier item = GetItemIdentifier();
    // An empty identifier names no reward to scroll to, so the view isn't opened.
    if (std::holds_alternative<std::monostate>(item))
        return;
    const auto info = New<SeasonHuntPanelStateInfo>();
    info->AutoScrollReward = AppManagers::Season().FindSeasonHuntItemReward(item);
    UIManager::Navigation().QueueNavigation("ui_season_hunt_view", info);
}

void SkinnableItemActionButton::OnViewChallengeButtonPressed() {
    const auto& challenges = AppManagers::Characters().Sources().Challenges;
    // Needs both the instance and the challenge source; with either one absent the click does
    // nothing.
    if (_challengeInstance && challenges)
        challenges->ShowChallenge(*_challengeInstance);
}

VORN_REFLECT(SkinnableItemActionButton, MultiStateButton<std::string>) {
    FIELDS(_containerRoot, _buttonStates, _buttonNotification, _purchaseButtonPrice, _purchasedSound);
}

} // namespace VORN::Tarnox
