/*
 * Makes a board's action button follow the rules of one challenge: play with an owned board, try a
 * lent one, or wait out or pay off its cooldown. GetButtonType picks the state, UpdateButton
 * applies it, and the callbacks hooked in OnCreate fill in the content for the cooldown, play and
 * try states. All of them read the binding stored by SetChallenge and the inspected board. When a
 * cooldown timer expires, the button refreshes and the state is picked again.
 */
#include "meta/challenges/screens/BoardCrewActionButtonWidget.h"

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

// The binding is stored before the refresh, because choosing the state already reads it.
void BoardCrewActionButtonWidget::SetChallenge(CrewChallengeBinding binding) {
    _challenge = std::move(binding);
    RefreshIfBound();
}

std::string BoardCrewActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    const ChallengeRequirements* requirements = _challenge.ChallengeRequirements.get();
    if (board) {
        const std::string& id = board->ID();
        // Without requirements no board counts as resting, so an owned board is simply playable.
        const bool resting = requirements && requirements->IsInCooldown(id, Now());
        // Ownership covers the selected skin too. An owned board with an unowned skin skips this
        // branch, but may still come out as Try or Cooldown below if the challenge lets it be
        // tried. Otherwise the base class decides.
        if (board->IsOwned() && board->IsSkinOwned(_selectedSkin))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Play);
        if (requirements && requirements->IsTryableBoard(id))
            return std::string(resting ? ItemActionState::Cooldown : ItemActionState::Try);
    }
    return BoardActionButtonWidget::GetButtonType();
}

void BoardCrewActionButtonWidget::OnCreate() {
    BoardActionButtonWidget::OnCreate();
    // Hooked once here rather than on each update. Each callback runs for its own state, so a new
    // state with content of its own needs its own hook.
    HookOnShowCallback(std::string(ItemActionState::Cooldown), {this, &BoardCrewActionButtonWidget::ShowCooldownOffer});
    HookOnShowCallback(std::string(ItemActionState::Play), {this, &BoardCrewActionButtonWidget::ShowPlayIcon});
    HookOnShowCallback(std::string(ItemActionState::Try), {this, &BoardCrewActionButtonWidget::ShowTryIcon});
}

void BoardCrewActionButtonWidget::UpdateButton(const std::string& state) {
    // The cooldown text is refreshed whatever the state, since it depends on the board and the
    // challenge and not on the button.
    if (_item && _challenge.ChallengeRequirements)
        ShowCooldownText(_cooldownElement, _cooldownText,
                         _challenge.ChallengeRequirements->GetBoardCooldownTime(_item->ID()));
    BoardActionButtonWidget::UpdateButton(state);
    // The second skip button is set up by ShowCooldownOffer, so it has to be hidden again once the
    // state is anything else.
    if (state != ItemActionState::Cooldown && _alternativeCooldownSkipButton)
        _alternativeCooldownSkipButton->Owner().SetActive(false);
}

void BoardCrewActionButtonWidget::ShowCooldownOffer() {
    if (!_item || !_challenge.ChallengeRequirements)
        return;
    ChallengeRequirements& requirements = *_challenge.ChallengeRequirements;
    const std::string& id = _item->ID();
    // The price on the main button and the one on the alternative button below come from the same
    // call and differ in its third argument, false here and true there. Without a cost the display
    // keeps its last price.
    if (const Shared<Currency> cost = requirements.GetBoardSkipCost(id, Now(), false, SkipCurve());
        cost && _cooldownPriceDisplay)
        _cooldownPriceDisplay->SetPrice(*cost, false);
    if (_cooldownTimerUpdater) {
        // The offer can be shown many times. Removing the old subscription first keeps one expiry
        // from refreshing the button several times.
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
        _cooldownTimerUpdater->OnTimeExpired.Add(this, &BoardCrewActionButtonWidget::RefreshButton);
        _cooldownTimerUpdater->Init(requirements.GetCoolDownEndTime(id, Now()), false, std::string(ReadyInKey), true,
                                    true);
    }
    SetUpSkipButton(_alternativeCooldownSkipButton, requirements.GetBoardSkipCost(id, Now(), true, SkipCurve()),
                    {this, &BoardCrewActionButtonWidget::HandleSkipButtonResult}, _challenge.ChallengeID);
}

void BoardCrewActionButtonWidget::HandleSkipButtonResult(PurchaseButton::PurchaseButtonResult result) {
    // This handles the outcome of a purchase that the alternative button ran itself, whereas
    // OnCooldownButtonPressed starts the payment. Both end in RefreshButton being passed on as the
    // follow-up.
    if (_item)
        SkipPaid(_challenge, _item->ID(), true, this, {this, &BoardCrewActionButtonWidget::RefreshButton}, result);
}

void BoardCrewActionButtonWidget::OnCooldownButtonPressed() {
    if (_item)
        PayAndSkip(_challenge, _item->ID(), true, this, {this, &BoardCrewActionButtonWidget::RefreshButton});
}

void BoardCrewActionButtonWidget::ShowPlayIcon() {
    RequestIcon(_playChallengeIconLoader, _challenge.ChallengeUIData);
}

void BoardCrewActionButtonWidget::ShowTryIcon() {
    RequestIcon(_tryChallengeIconLoader, _challenge.ChallengeUIData);
}

void BoardCrewActionButtonWidget::OnPlayButtonPressed() {
    if (!_item)
        return;
    // Selection comes before travel, so that the run starts with the inspected board. A board that
    // is already selected is not selected again.
    if (!BoardsManager::IsSelectedBoard(_item->ID()))
        OnSelectButtonPressed();
    if (_challenge.HandleTravel)
        _challenge.HandleTravel();
}

void BoardCrewActionButtonWidget::OnDisable() {
    BoardActionButtonWidget::OnDisable();
    // A disabled button must not be refreshed by a timer that runs out later. ShowCooldownOffer
    // subscribes again when the offer is next shown.
    if (_cooldownTimerUpdater)
        _cooldownTimerUpdater->OnTimeExpired.RemoveAll(this);
}
VORN_REFLECT(BoardCrewActionButtonWidget, BoardActionButtonWidget) {
    FIELDS(_cooldownTimerUpdater, _cooldownPriceDisplay, _cooldownElement, _alternativeCooldownSkipButton,
           _cooldownText, _playChallengeIconLoader, _tryChallengeIconLoader);
}

} // namespace VORN::Tarnox
