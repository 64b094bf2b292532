/*
 * Decides which action a character outfit offers and fills in the button for it. GetButtonType
 * derives the state from ownership, locks, tokens, special sources and products, and the hooks set
 * in OnCreate then write the token price or the locked banner when their state is shown. While
 * enabled, the button listens to the characters manager and the wallet: a new selection or a
 * granted outfit recomputes the state, whereas a token change only redraws the price. The shown
 * item and `_selectedSkin` come from the base class.
 */
#include "meta/crew/widgets/CharacterActionButtonWidget.h"

#include "core/Format.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/AvailableCharacter.h"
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

// Looks the wallet up on each call, in the profile that is current at that moment; a profile and
// its wallet must exist.
WalletModel& Wallet() {
    return *AppManagers::Profiles().Current->Wallet;
}
} // namespace

// Characters.

const AvailableCharacter* CharacterActionButtonWidget::Character() const {
    return dynamic_cast<const AvailableCharacter*>(_item.get());
}

ItemIdentifier CharacterActionButtonWidget::GetItemIdentifier() const {
    if (!_item)
        return {};
    return CharacterOutfitIdentifier::FromIDs(_item->ID(), _selectedSkin);
}

// The first case that fits wins, so the order sets the priority: an owned outfit is answered
// before any lock or price is looked at, and Purchase is left for what no earlier case claims.
std::string CharacterActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    if (!character)
        return std::string(ItemActionState::Hidden);
    const std::string& id = character->ID();
    // Both have to be owned: an owned outfit of a character that is not owned falls through to the
    // cases below.
    if (character->IsOwned() && character->IsOutfitOwned(_selectedSkin)) {
        return std::string(CharactersManager::IsSelected(id, _selectedSkin) ? ItemActionState::Selected
                                                                            : ItemActionState::Select);
    }
    if (character->IsOutfitLocked(_selectedSkin))
        return std::string(IsBundleOfferActive() ? ItemActionState::Hidden : ItemActionState::Locked);
    if (character->IsOutfitUnlockableByTokens(_selectedSkin) && SelectedProduct())
        return std::string(ItemActionState::Tokens);
    if (CharactersManager::IsSpecialCharacter(id, SpecialCharacterType::FacebookLogin))
        return std::string(ItemActionState::FacebookLogin);
    if (CharactersManager::IsSeasonHuntRewardCharacter(id, _selectedSkin))
        return std::string(ItemActionState::ViewSeasonHunt);
    if (const auto& challenges = AppManagers::Characters().Sources().Challenges) {
        // Kept in the field because the press handler opens this same challenge; a null result
        // clears the one found for an earlier outfit.
        _challengeInstance = challenges->ChallengeRewardingCharacter(id, _selectedSkin);
        if (_challengeInstance)
            return std::string(ItemActionState::ViewChallenge);
    }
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
    characters.OnSelectedCharacterChanged.Add(this, &CharacterActionButtonWidget::RefreshIfBound);
    characters.OnCharacterAdded.Add(this, &CharacterActionButtonWidget::HandleCharacterAdded);
    characters.OnOutfitAdded.Add(this, &CharacterActionButtonWidget::HandleCharacterAdded);
    Wallet().OnCurrencyUpdated.Add(this, &CharacterActionButtonWidget::HandleCurrencyUpdated);
    // Changes made while the button was disabled went unheard, so a bound button is brought up to
    // date here.
    if (_item)
        RefreshIfBound();
}

void CharacterActionButtonWidget::OnDisable() {
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnCharacterAdded.RemoveAll(this);
    characters.OnOutfitAdded.RemoveAll(this);
    Wallet().OnCurrencyUpdated.RemoveAll(this);
}

void CharacterActionButtonWidget::HandleCharacterAdded(const CharacterOutfitIdentifier& id, RewardOrigin /*origin*/) {
    if (!_item || id.Character != _item->ID())
        return;
    // Takes the manager's current object for this character, so that ownership is read from it;
    // without one, the old object stays.
    if (Shared<AvailableCharacter> character = AppManagers::Characters().GetCharacter(id.Character))
        _item = std::move(character);
    RefreshIfBound();
}

void CharacterActionButtonWidget::HandleCurrencyUpdated(const Currency& currency, int /*change*/,
                                                        RewardOrigin /*origin*/) {
    // Outside the Tokens state there is no token price on display, and the hook from OnCreate
    // draws it afresh when that state is next shown.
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
    // A character that is not owned has to come first, so it is the one named; once it is owned,
    // its next unlockable outfit is. With neither, the name is empty and the banner is still
    // written.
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
VORN_REFLECT(CharacterActionButtonWidget, SkinnableItemActionButton) {
    FIELDS(_tokenButtonPrice, _lockedText, _nextUnlockableColor);
}

} // namespace VORN::Tarnox
