/*
 * Drives the action button of a character or a board: it works out one state for the selected
 * skin, shows the content for it and carries out the press. A change of skin or a manager event
 * leads to RefreshIfBound, the subclass names the state in GetButtonType, UpdateButton shows or
 * hides the object, and callbacks hooked in OnCreate fill in prices, banners and the toggle. A
 * press goes by its state to a handler that selects, buys, toggles or navigates.
 */
#include "meta/crew/widgets/ItemActionButtons.h"

#include "core/Format.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}

} // namespace

void SkinnableItemActionButton::OnCreate() {
    MultiStateButton::OnCreate();
    HookOnShowCallback(std::string(ItemActionState::Purchase), {this, &SkinnableItemActionButton::ShowPurchaseButton});
}

void SkinnableItemActionButton::SetSelectedSkin(std::string skinId) {
    _selectedSkin = std::move(skinId);
    RefreshIfBound();
}

// Item and skin can be set at different times; a refresh with only one of them would ask for the
// state of an incomplete choice.
void SkinnableItemActionButton::RefreshIfBound() {
    if (_item && !_selectedSkin.empty())
        RefreshButton();
}

// Leaves ButtonType alone, which is what lets Show bring the same state back later.
void SkinnableItemActionButton::Hide() {
    Owner().SetActive(false);
}

// Must not bring back a button whose state is Hidden, as it has no action to offer.
void SkinnableItemActionButton::Show() {
    if (ButtonType != ItemActionState::Hidden)
        Owner().SetActive(true);
}

// The skin at index 0 is the default one and stands for the item itself, which is why the board
// states below treat it as the board and the others as its upgrades.
bool SkinnableItemActionButton::IsShowingDefaultSkin() const {
    return _item && _selectedSkin == _item->GetSkinId(0);
}

// ActiveInHierarchy takes in the parents, so an offer button inside a hidden panel does not count
// as active.
bool SkinnableItemActionButton::IsBundleOfferActive() const {
    return _bundleOfferButton && _bundleOfferButton->Owner().ActiveInHierarchy();
}

Shared<ProductData> SkinnableItemActionButton::SelectedProduct() const {
    return _item ? _item->GetProduct(_selectedSkin) : nullptr;
}

// A product without a cost hides the price, and this is checked first: a free product needs a cost
// set to reach the text for free ones.
void SkinnableItemActionButton::ShowPriceIn(PriceDisplay& display) {
    const Shared<ProductData> product = SelectedProduct();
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
    // Hidden has no content of its own, so it does not reach the base class; the object is just
    // switched off.
    if (state == ItemActionState::Hidden) {
        Owner().SetActive(false);
        return;
    }
    // Show goes by ButtonType and not by `state`, so nothing is activated here while ButtonType is
    // still Hidden.
    Show();
    MultiStateButton::UpdateButton(state);
}

// Sorts a press by the state it was made in. A state without a branch, such as Selected or Locked,
// does nothing here.
void SkinnableItemActionButton::OnButtonClicked(const std::string& state) {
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
    // The empty identifier is what GetItemIdentifier returns without an item; there would be no
    // reward to look for.
    if (std::holds_alternative<std::monostate>(item))
        return;
    const auto info = New<SeasonHuntPanelStateInfo>();
    info->AutoScrollReward = AppManagers::Season().FindSeasonHuntItemReward(item);
    UIManager::Navigation().QueueNavigation("ui_season_hunt_view", info);
}

void SkinnableItemActionButton::OnViewChallengeButtonPressed() {
    const auto& challenges = AppManagers::Characters().Sources().Challenges;
    // GetButtonType stored the challenge when it chose ViewChallenge, so the press opens the one
    // the button was showing.
    if (_challengeInstance && challenges)
        challenges->ShowChallenge(*_challengeInstance);
}

// Characters.

const AvailableCharacter* CharacterActionButtonWidget::Character() const {
    // An unset item and one of another kind both give null, which GetButtonType turns into Hidden.
    return dynamic_cast<const AvailableCharacter*>(_item.get());
}

ItemIdentifier CharacterActionButtonWidget::GetItemIdentifier() const {
    if (!_item)
        return {};
    return CharacterOutfitIdentifier::FromIDs(_item->ID(), _selectedSkin);
}

// Goes from what the player has to what can still be got: owned, locked, tokens, login, season
// hunt, challenge, and purchase last. Moving a case up would let it hide the ones it passes; an
// outfit that reaches the hunt case, for instance, is offered through the hunt even if a product
// for it exists.
std::string CharacterActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    if (!character)
        return std::string(ItemActionState::Hidden);
    const std::string& id = character->ID();
    if (character->IsOwned() && character->IsOutfitOwned(_selectedSkin)) {
        return std::string(CharactersManager::IsSelected(id, _selectedSkin) ? ItemActionState::Selected
                                                                            : ItemActionState::Select);
    }
    if (character->IsOutfitLocked(_selectedSkin))
        return std::string(IsBundleOfferActive() ? ItemActionState::Hidden : ItemActionState::Locked);
    // The token state needs a product, as the token price is read from its cost.
    if (character->IsOutfitUnlockableByTokens(_selectedSkin) && SelectedProduct())
        return std::string(ItemActionState::Tokens);
    if (CharactersManager::IsSpecialCharacter(id, SpecialCharacterType::FacebookLogin))
        return std::string(ItemActionState::FacebookLogin);
    if (CharactersManager::IsSeasonHuntRewardCharacter(id, _selectedSkin))
        return std::string(ItemActionState::ViewSeasonHunt);
    if (const auto& challenges = AppManagers::Characters().Sources().Challenges) {
        _challengeInstance = challenges->ChallengeRewardingCharacter(id, _selectedSkin);
        if (_challengeInstance)
            return std::string(ItemActionState::ViewChallenge);
    }
    // Concerns the default outfit only: a character that comes in a bundle is left to the offer
    // while that is on display. With no active offer it goes on to the product check.
    if (IsShowingDefaultSkin() && character->Availability == ItemAvailability::Bundle && IsBundleOfferActive())
        return std::string(ItemActionState::Hidden);
    // An outfit that no product sells (a hunt's or an event's) cannot be bought here.
    if (!SelectedProduct())
        return std::string(ItemActionState::Hidden);
    return std::string(ItemActionState::Purchase);
}

void CharacterActionButtonWidget::OnCreate() {
    SkinnableItemActionButton::OnCreate();
    HookOnShowCallback(std::string(ItemActionState::Tokens), {this, &CharacterActionButtonWidget::ShowTokenPrice});
    HookOnShowCallback(std::string(ItemActionState::Locked), {this, &CharacterActionButtonWidget::ShowLockedBanner});
}

void CharacterActionButtonWidget::OnEnable() {
    CharactersManager& characters = AppManagers::Characters();
    // RefreshIfBound is enough for a new selection, since only the state can change; a grant goes
    // through HandleCharacterAdded, which first exchanges the item.
    characters.OnSelectedCharacterChanged.Add(this, &CharacterActionButtonWidget::RefreshIfBound);
    characters.OnCharacterAdded.Add(this, &CharacterActionButtonWidget::HandleCharacterAdded);
    characters.OnOutfitAdded.Add(this, &CharacterActionButtonWidget::HandleCharacterAdded);
    Wallet().OnCurrencyUpdated.Add(this, &CharacterActionButtonWidget::HandleCurrencyUpdated);
    if (_item)
        RefreshIfBound();
}

void CharacterActionButtonWidget::OnDisable() {
    CharactersManager& characters = AppManagers::Characters();
    // Each subscription of OnEnable is undone here; one left over would be joined by a second at
    // the next OnEnable.
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnCharacterAdded.RemoveAll(this);
    characters.OnOutfitAdded.RemoveAll(this);
    Wallet().OnCurrencyUpdated.RemoveAll(this);
}

void CharacterActionButtonWidget::HandleCharacterAdded(const CharacterOutfitIdentifier& id, RewardOrigin /*origin*/) {
    if (!_item || id.Character != _item->ID())
        return;
    if (Shared<AvailableCharacter> character = AppManagers::Characters().GetCharacter(id.Character))
        _item = std::move(character);
    RefreshIfBound();
}

void CharacterActionButtonWidget::HandleCurrencyUpdated(const Currency& currency, int /*change*/,
                                                        RewardOrigin /*origin*/) {
    if (currency.IsToken() && IsCurrentType(std::string(ItemActionState::Tokens)))
        ShowTokenPrice();
}

void CharacterActionButtonWidget::ShowTokenPrice() {
    const Shared<ProductData> product = SelectedProduct();
    if (!_tokenButtonPrice || !product || !product->Cost)
        return;
    _tokenButtonPrice->SetTokenPrice(*product->Cost, Wallet().GetCurrency(product->Cost->CurrencyType), "{0}/{1}");
}

void CharacterActionButtonWidget::ShowLockedBanner() {
    const AvailableCharacter* character = Character();
    if (!_lockedText || !character)
        return;
    std::string name;
    if (!character->IsOwned()) {
        name = LocalizationHelper::GetCharacterName(character->ID());
    } else if (const Shared<OutfitData> next = character->GetNextUnlockableOutfitData()) {
        name = LocalizationHelper::GetOutfitName(character->ID(), next->ID);
    }
    _lockedText->SetText(
        AppManagers::Localization().FormatString(UnlockFirstKey, UIHelper::ColorText(name, _nextUnlockableColor)));
}

void CharacterActionButtonWidget::OnSelectButtonPressed() {
    if (_item)
        AppManagers::Characters().SelectCharacter(_item->ID(), _selectedSkin);
}

// Boards.

const AvailableBoard* BoardActionButtonWidget::Board() const {
    return dynamic_cast<const AvailableBoard*>(_item.get());
}

ItemIdentifier BoardActionButtonWidget::GetItemIdentifier() const {
    if (!_item)
        return {};
    return BoardUpgradeIdentifier::FromIDs(_item->ID(), _selectedSkin);
}

// An owned board's skins are told apart first: the default one is the board itself, to be
// selected, and any other is an upgrade, to be toggled once owned or else obtained. A board not
// yet owned locks its upgrades, so for it only the default skin goes on to the hunt, challenge,
// bundle and purchase cases.
std::string BoardActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    if (!board)
        return std::string(ItemActionState::Hidden);
    const std::string& id = board->ID();
    const auto& challenges = AppManagers::Boards().Sources().Challenges;
    // Called only when the cases before it have failed, so the challenge lookup is made when its
    // answer counts. It stores the result, null included, for OnViewChallengeButtonPressed.
    const auto rewardedInChallenge = [&] {
        _challengeInstance = challenges ? challenges->ChallengeRewardingBoard(id, _selectedSkin) : nullptr;
        return _challengeInstance != nullptr;
    };
    if (board->IsOwned()) {
        if (IsShowingDefaultSkin())
            return std::string(BoardsManager::SelectedBoard() == id ? ItemActionState::Selected
                                                                    : ItemActionState::Select);
        if (board->IsUpgradeOwned(_selectedSkin))
            return std::string(ItemActionState::UpgradeToggle);
        if (BoardsManager::IsSeasonHuntRewardBoard(id, _selectedSkin))
            return std::string(ItemActionState::ViewSeasonHunt);
        if (rewardedInChallenge())
            return std::string(ItemActionState::ViewChallenge);
        return std::string(ItemActionState::Purchase);
    }
    if (!IsShowingDefaultSkin())
        return std::string(IsBundleOfferActive() ? ItemActionState::Hidden : ItemActionState::Locked);
    // Without a skin the question is about the board itself, unlike the check above, which names
    // an upgrade.
    if (BoardsManager::IsSeasonHuntRewardBoard(id))
        return std::string(ItemActionState::ViewSeasonHunt);
    if (rewardedInChallenge())
        return std::string(ItemActionState::ViewChallenge);
    if (board->Availability == ItemAvailability::Bundle && IsBundleOfferActive())
        return std::string(ItemActionState::Hidden);
    return std::string(ItemActionState::Purchase);
}

void BoardActionButtonWidget::OnCreate() {
    SkinnableItemActionButton::OnCreate();
    HookOnShowCallback(std::string(ItemActionState::Locked), {this, &BoardActionButtonWidget::ShowLockedBanner});
    HookOnShowCallback(std::string(ItemActionState::UpgradeToggle),
                       {this, &BoardActionButtonWidget::ShowTogglePosition});
}

void BoardActionButtonWidget::OnEnable() {
    BoardsManager& boards = AppManagers::Boards();
    // All four events lead to the same recomputation, whichever board they concern: the state is
    // read anew for the bound board, so an event about another one does no more than repeat the
    // work.
    boards.OnBoardAdded.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnBoardUpgradeAdded.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnSelectedBoardChanged.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardActionButtonWidget::RefreshIfBound);
}

void BoardActionButtonWidget::OnDisable() {
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardAdded.RemoveAll(this);
    boards.OnBoardUpgradeAdded.RemoveAll(this);
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
}

void BoardActionButtonWidget::ShowLockedBanner() {
    if (!_item)
        return;
    // Only the first six hex digits go into the colour tag: a value of 11223344 would put 112233
    // there and drop the rest.
    const std::string name = fmt::format("<color=#{}>{}</color>", _nextUnlockableColor.ToHex().substr(0, 6),
                                         LocalizationHelper::GetBoardName(_item->ID()));
    if (_lockedText)
        _lockedText->SetText(Format(AppManagers::Localization().GetString(UnlockFirstKey), name));
    // The name above is the board's, which has to be owned first, whereas this price is that of
    // the selected upgrade.
    if (_lockedPrice)
        ShowPriceIn(*_lockedPrice);
}

void BoardActionButtonWidget::ShowTogglePosition() {
    const AvailableBoard* board = Board();
    // The position is read from the board each time the state is shown, so the toggle also follows
    // a switch made elsewhere; no board counts as off.
    if (_turnOnToggle)
        _turnOnToggle->SilentToggle(board && board->IsUpgradeOn(_selectedSkin));
}

void BoardActionButtonWidget::OnSelectButtonPressed() {
    if (_item)
        AppManagers::Boards().SelectBoard(_item->ID());
}

// The button is not refreshed here; it relies on OnBoardUpgradeStateChanged, which OnEnable
// subscribes to.
void BoardActionButtonWidget::OnUpgradeButtonToggled(bool isOn) {
    if (!_item)
        return;
    BoardUpgradeIdentifier upgrade = BoardUpgradeIdentifier::FromIDs(_item->ID(), _selectedSkin);
    if (isOn)
        AppManagers::Boards().TurnOnUpgrade(upgrade);
    else
        AppManagers::Boards().TurnOffUpgrade(std::move(upgrade));
}

VORN_REFLECT(SkinnableItemActionButton, MultiStateButton<std::string>) {
    FIELDS(_containerRoot, _buttonStates, _buttonNotification, _purchaseButtonPrice, _purchasedSound);
}
VORN_REFLECT(CharacterActionButtonWidget, SkinnableItemActionButton) {
    FIELDS(_tokenButtonPrice, _lockedText, _nextUnlockableColor);
}
VORN_REFLECT(BoardActionButtonWidget, SkinnableItemActionButton) {
    FIELDS(_turnOnToggle, _lockedText, _lockedPrice, _nextUnlockableColor);
}

} // namespace VORN::Tarnox
