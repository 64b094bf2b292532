/*
 * Drives a character's action button inside a challenge, offering play, a trial or a paid way out
 * of a cooldown. GetButtonType picks the state from ownership and the challenge's requirements,
 * and falls back to the base class when neither settles it. OnCreate ties a show callback to each
 * state of interest, which fills in the icon or the skip offer. Presses and purchase results then
 * go to the managers or to the shared crew button helpers. The challenge binding is what these
 * steps share, so without its requirements the cooldown parts do nothing.
 */
#include "meta/challenges/screens/CharacterCrewActionButtonWidget.h"

#include "meta/challenges/screens/CrewChallengeButtonParts.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/PurchaseEventData.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/time/AppTime.h"
#include "ui/UIHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

using namespace CrewChallengeButtonParts;

// The binding is stored before the refresh, since the button's state, icons and skip offers are
// all read from it.
void CharacterCrewActionButtonWidget::SetChallenge(CrewChallengeBinding binding) {
    _challenge = std::move(binding);
    RefreshIfBound();
}

// Ownership is tested first and needs both the character and the selected outfit. An owned
// character in an outfit the player lacks therefore goes on to the trial test, and to the base
// class if it isn't tryable. A cooldown replaces Play and Try alike, so resting characters can't
// start either way.
std::string CharacterCrewActionButtonWidget::GetButtonType() {
    const AvailableCharacter* character = Character();
    const ChallengeRequirements* requirements = _challenge.ChallengeRequirements.get();
    if (character && requirements) {
        const std::string& id = character->ID();
        const bool resting = requirements->IsInCooldown(id, Now());
        if (character->IsOwned() && character->IsOutfitOwned(_selectedSkin))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Play);
        if (requirements->IsTryableCharacter(id))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Try);
    }
    return CharacterActionButtonWidget::GetButtonType();
}

void CharacterCrewActionButtonWidget::OnCreate() {
    CharacterActionButtonWidget::OnCreate();
    HookOnShowCallback(std::string(ItemActionState::Cooldown),
                       {this, &CharacterCrewActionButtonWidget::ShowCooldownOffer});
    HookOnShowCallback(std::string(ItemActionState::Play), {this, &CharacterCrewActionButtonWidget::ShowPlayIcon});
    // Select isn't chosen by this class's own rules but can arrive from the base class's
    // GetButtonType, and it shows the same challenge icon as Play.
    HookOnShowCallback(std::string(ItemActionState::Select), {this, &CharacterCrewActionButtonWidget::ShowPlayIcon});
    HookOnShowCallback(std::string(ItemActionState::Try), {this, &CharacterCrewActionButtonWidget::ShowTryIcon});
}

// The cooldown text is set in every state, as long as an item and requirements exist. The
// container and the timer take turns: during a cooldown the container is hidden and the timer is
// active, otherwise the reverse.
void CharacterCrewActionButtonWidget::UpdateButton(const std::string& state) {
    const bool cooldown = state == ItemActionState::Cooldown;
    if (_item && _challenge.ChallengeRequirements)
        ShowCooldownText(_cooldownElement, _cooldownText,
                         _challenge.ChallengeRequirements->GetCharactersCooldownTime(_item->ID()));
    SetActive(_containerRoot, !cooldown);
    CharacterActionButtonWidget::UpdateButton(state);
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->Owner().SetActive(cooldown);
    SetActive(_totalCooldownElement, !cooldown);
}

void CharacterCrewActionButtonWidget::ShowCooldownOffer() {
    if (!_item || !_challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *_challenge.ChallengeRequirements;
    const std::string& id = _item->ID();
    // A null cost leaves the price and the timer as they were, but is still passed on to the skip
    // button's setup below.
    const Shared<Currency> cost = requirements.GetCharacterSkipCost(id, Now(), false, SkipCurve());
    if (cost) {
        if (_cooldownPriceDisplay)
            _cooldownPriceDisplay->SetPrice(*cost, false);
        if (_cooldownTimerUpdater) {
            // This runs each time the cooldown state is shown, so the old handler is dropped
            // first; otherwise handlers could pile up and one expiry would refresh the button
            // several times.
            _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
            _cooldownTimerUpdater->OnTimeExpired.Add(this, &CharacterCrewActionButtonWidget::RefreshButton);
            _cooldownTimerUpdater->Init(requirements.GetCoolDownEndTime(id, Now()), false, {}, true, true);
        }
    }
    if (!_skipCooldownButton && _skipCooldownWithAdsButton)
        return;
    // Each skip takes the price of the button that was used.
    SetUpSkipButton(_skipCooldownButton, cost, {this, &CharacterCrewActionButtonWidget::HandleRegularSkipButtonResult},
                    _challenge.ChallengeID);
    SetUpSkipButton(_skipCooldownWithAdsButton, requirements.GetCharacterSkipCost(id, Now(), true, SkipCurve()),
                    {this, &CharacterCrewActionButtonWidget::HandleSkipButtonResult}, _challenge.ChallengeID);
}

void CharacterCrewActionButtonWidget::HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    if (_item)
        SkipPaid(_challenge, _item->ID(), false, this, {this, &CharacterCrewActionButtonWidget::RefreshButton}, result);
}

// Acts only on a request to pay with currency and ignores other results. The button is refreshed
// only once the purchase reports success, so a failed one leaves the cooldown offer on display.
void CharacterCrewActionButtonWidget::HandleRegularSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    if (_item && result == PurchaseButton::PurchaseButtonResult::RequestedByCurrency)
        AppManagers::Challenges().SkipCooldown(_challenge.ChallengeID, _item->ID(), false,
                                               {this,
                                                [this](const PurchaseEventData& data) {
                                                    if (data.Status == PurchaseStatus::Success)
                                                        RefreshButton();
                                                }},
                                               false);
}

void CharacterCrewActionButtonWidget::OnCooldownButtonPressed() {
    if (_item)
        PayAndSkip(_challenge, _item->ID(), false, this, {this, &CharacterCrewActionButtonWidget::RefreshButton});
}

void CharacterCrewActionButtonWidget::ShowPlayIcon() {
    RequestIcon(_playChallengeIconLoader, _challenge.ChallengeUIData);
}

void CharacterCrewActionButtonWidget::ShowTryIcon() {
    RequestIcon(_tryChallengeIconLoader, _challenge.ChallengeUIData);
}

// Selects the character in the chosen outfit before travelling, and skips that step if the pair is
// already selected. With no travel handler in the binding, the press ends after the selection.
void CharacterCrewActionButtonWidget::OnPlayButtonPressed() {
    if (!_item)
        return;
    if (!CharactersManager::IsSelected(_item->ID(), _selectedSkin))
        OnSelectButtonPressed();
    if (_challenge.HandleTravel)
        _challenge.HandleTravel();
}

// The trial, limited to one run, is granted before the play path, because that path selects the
// character and leaves for the challenge.
void CharacterCrewActionButtonWidget::OnTryButtonPressed() {
    if (!_item)
        return;
    AppManagers::Characters().TryCharacter(CharacterOutfitIdentifier::FromID(_item->ID()), RewardOrigin::TryAnItem,
                                           ExpirationType::Runs, 1);
    OnPlayButtonPressed();
}

// Drops the expiry handler so that the timer can't refresh a disabled button. ShowCooldownOffer
// adds it again when it next finds a skip cost.
void CharacterCrewActionButtonWidget::OnDisable() {
    CharacterActionButtonWidget::OnDisable();
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
}

VORN_REFLECT(CharacterCrewActionButtonWidget, CharacterActionButtonWidget) {
    FIELDS(_cooldownTimerUpdater, _cooldownPriceDisplay, _totalCooldownElement, _cooldownElement, _cooldownText,
           _skipCooldownButton, _skipCooldownWithAdsButton, _playChallengeIconLoader, _tryChallengeIconLoader);
}

} // namespace VORN::Tarnox
