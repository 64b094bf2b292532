/*
 * Picks one of four buttons for a challenge's access state and carries out the trip or purchase
 * behind it. `Initialize` stores the challenge and its cost, then `UpdateVisuals` hides the
 * buttons, shows the one the state calls for and connects its handler. A tap to travel runs from
 * `HandleTryToTravel`, through a crew popup where the challenge requires one, to `HandleTravel`,
 * which queues the city loading view with a callback for each outcome. A purchase ends by asking
 * the challenge manager for the new state and feeding it back into `UpdateVisuals`.
 */
#include "meta/challenges/screens/ChallengeTravelWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/SelectCrewStateInfo.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ParticipationCost.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/dialogs/UIDialogWindowStateInfo.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

// An unset button is passed over, so a layout can leave out the buttons it has no use for.
void Show(const Ref<VORNButton>& button, bool shown) {
    if (button)
        button->Owner().SetActive(shown);
}

// Labels take a function that builds the text, not a finished string. It may run after the calling
// method has returned, so the lambdas passed here capture by value.
void SetText(const Ref<RichTextLocalized>& label, BaseLocalized::TextProvider text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

// Stores the data and draws nothing; `UpdateVisuals` has to follow. A null challenge also leaves
// the cost null.
void ChallengeTravelWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance, bool forceTravel,
                                       std::string sourceView) {
    _challengeInstance = std::move(challengeInstance);
    _participationCost = _challengeInstance ? _challengeInstance->ParticipationCost : nullptr;
    _forceTravel = forceTravel;
    _sourceView = std::move(sourceView);
}

// Removes this widget's own handlers and leaves the buttons' visibility alone. It can be called
// repeatedly, and `UpdateVisuals` does so before each new connection.
void ChallengeTravelWidget::Dismiss() {
    for (const Ref<VORNButton>& button : {_freeTravelButton, _travelButton, _purchaseButton, _disabledButton})
        if (button)
            button->OnClick.RemoveAll(this);
}

// A challenge without a cost record counts as free. When this returns false, `_participationCost`
// is therefore not null, which `HandleTryPurchaseAccess` relies on when it reads the cost and
// duration.
bool ChallengeTravelWidget::IsFreeAccess() const {
    return !_participationCost || _participationCost->IsFreeAccess();
}

// Can be called again at any time, for instance after a purchase: it first returns to a state with
// no button shown and no handler connected, then sets up one case. `_state` is stored first
// because `SetButtonTexts` reads it.
void ChallengeTravelWidget::UpdateVisuals(AccessState state) {
    _state = state;
    Owner().SetActive(true);
    // Without this, a second call for the same state would connect the handler twice and one tap
    // would run it twice.
    Dismiss();
    for (const Ref<VORNButton>& button : {_freeTravelButton, _travelButton, _purchaseButton, _disabledButton})
        Show(button, false);
    if (!_challengeInstance)
        return;

    SetButtonTexts();
    if (_challengeInstance->Default) {
        if (_parentBgImage)
            _parentBgImage->SetEnabled(false);
        if (_parentGradient)
            _parentGradient->SetActive(false);
    }

    switch (state) {
    case AccessState::FreeAccess:
        Show(_freeTravelButton, true);
        if (_freeTravelButton)
            _freeTravelButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryToTravel);
        break;
    // Both purchase states share the button, price and duration text; they differ in whether the
    // button takes taps.
    case AccessState::PurchaseAccessAvailable:
    case AccessState::PurchaseAccessNotAvailable: {
        Show(_purchaseButton, true);
        if (_participationCost && _participationCost->Cost && _travelPriceDisplay)
            _travelPriceDisplay->SetPrice(*_participationCost->Cost, false);
        const float hours = _participationCost ? _participationCost->Duration : 0;
        SetText(_travelPurchaseText, [hours] { return Texts().FormatString(UnlockForFormatKey, hours); });
        if (_purchaseButton) {
            _purchaseButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryPurchaseAccess);
            // Mended: the button used to be switched off for good here, so that a player who could afford the entry
            // could never buy it. It takes taps while the wallet holds the price.
            _purchaseButton->SetEnabled(state == AccessState::PurchaseAccessAvailable);
        }
        break;
    }
    case AccessState::TravelStarted: {
        Show(_travelButton, true);
        const auto secondsLeft =
            static_cast<float>(AppManagers::Challenges().GetTimeLeftInChallenge(*_challengeInstance));
        SetText(_travelDurationText, [secondsLeft] { return UIHelper::FormatTime(secondsLeft); });
        if (_travelButton)
            _travelButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTryToTravel);
        break;
    }
    case AccessState::Disabled:
        Show(_disabledButton, true);
        // A disabled button of a challenge without stages gets no handler, as the tooltip texts
        // speak of stages.
        if (_disabledButton && _challengeInstance->IsStagedChallenge())
            _disabledButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTooltip);
        break;
    case AccessState::Gated:
        // Overrides the `SetActive(true)` at the top: unless `_showWhenGated` is set, the whole
        // block disappears, not just its buttons.
        Owner().SetActive(_showWhenGated);
        if (_showWhenGated) {
            Show(_disabledButton, true);
            if (_disabledButton)
                _disabledButton->OnClick.Add(this, &ChallengeTravelWidget::HandleTooltip);
        }
        break;
    // Neither state has a button, so the block stays active but empty, and the error is logged.
    case AccessState::None:
    case AccessState::NotAvailable: AppLegacyLoggers::Instance().UI.Error("Unknown Challenge Access State!"); break;
    }
}

// The first match wins: a custom key, then the everyday challenge, then the stage count, then the
// plain start text. Expects a non-null challenge, which `UpdateVisuals` has checked.
void ChallengeTravelWidget::SetButtonTexts() {
    if (!_customTextButtonKey.empty()) {
        SetText(_travelButtonText, [key = _customTextButtonKey] { return Texts().GetString(key); });
        return;
    }
    if (_challengeInstance->Default) {
        SetText(_travelButtonText, [] { return Texts().GetString(PlayButtonKey); });
        return;
    }
    const ChallengeInstanceData& challenge = *_challengeInstance;
    if (challenge.IsStagedChallenge() && !AppManagers::Challenges().IsCompleteAndClaimed(challenge) &&
        (_state == AccessState::Disabled || _state == AccessState::FreeAccess)) {
        // Group ids count from 0 and the text from 1: with `LastSeenGroupId` 1 and a highest id of
        // 2, the text is formatted with 2 and 3.
        const int stage = challenge.LastSeenGroupId + 1;
        const int stages = challenge.GetHighestGroupId() + 1;
        auto text = [stage, stages] { return Texts().FormatString(StageButtonKey, stage, stages); };
        // The stage count goes to the label of the button that this state shows, since the
        // disabled button has a label of its own.
        SetText(_state == AccessState::Disabled ? _disabledButtonText : _travelButtonText, std::move(text));
        return;
    }
    SetText(_travelButtonText, [] { return Texts().GetString(StartButtonKey); });
}

// Free access skips the payment and just refreshes. In both cases the manager is asked for the
// state afterwards, so the button shown follows its answer rather than an assumption that the
// purchase went through.
void ChallengeTravelWidget::HandleTryPurchaseAccess() {
    if (_state == AccessState::PurchaseAccessNotAvailable || !_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    if (!IsFreeAccess())
        challenges.PurchaseChallengeAccess(*_challengeInstance, _participationCost->Cost, _participationCost->Duration);
    UpdateVisuals(challenges.GetAccessState(*_challengeInstance));
}

void ChallengeTravelWidget::HandleTryToTravel() {
    if (!_challengeInstance)
        return;
    ChallengeManager& challenges = AppManagers::Challenges();
    // A finished challenge opens the completed popup instead of travelling. The everyday challenge
    // is exempt, and so is a widget set up with `forceTravel`.
    if (challenges.IsCompleteAndClaimed(*_challengeInstance) && !_challengeInstance->Default && !_forceTravel) {
        auto popup = New<ChallengePopupStateInfo>();
        popup->ChallengeId = _challengeInstance->ChallengeID;
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiChallengeCompletedPopupView, popup);
        return;
    }
    const Shared<ChallengeRequirements>& requirements = _challengeInstance->Requirements;
    // One kind of requirement, characters or hoverboards, is enough to send the player through the
    // crew popup first.
    if (requirements && (requirements->HasRequiredCharacters() || requirements->HasRequiredHoverboards()))
        return HandleSelectCrew();
    HandleTravel();
}

// Expects non-null requirements, as checked by `HandleTryToTravel`. The trip doesn't start here:
// the popup is handed `HandleSelectedCrew` as a delegate, and that call continues it.
void ChallengeTravelWidget::HandleSelectCrew() {
    const Shared<ChallengeRequirements>& requirements = _challengeInstance->Requirements;
    auto crew = New<SelectCrewStateInfo>();
    crew->Characters = requirements->GetRequiredCharacters();
    crew->Boards = requirements->GetRequiredHoverboards();
    crew->HandleTravel = Delegate<>(this, &ChallengeTravelWidget::HandleSelectedCrew);
    crew->Requirements = requirements;
    crew->ChallengeId = _challengeInstance->ChallengeID;
    crew->UIData = AppManagers::Challenges().GetChallengeUIData(_challengeInstance->ChallengeID);
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSelectCrewPopupView, crew);
}

void ChallengeTravelWidget::HandleSelectedCrew() {
    HandleTravel();
}

// An empty id and `DefaultCity` resolve alike, so callers can pass `{}` to ask for the home city,
// as `HandleLoadCityFailure` does. Other ids come back unchanged.
std::string ChallengeTravelWidget::ResolveCity(std::string_view targetCity) {
    return targetCity.empty() || targetCity == ChallengeInstanceData::DefaultCity
               ? AppManagers::Cities().GetFeaturedOrBuiltIn()
               : std::string(targetCity);
}

void ChallengeTravelWidget::HandleTravel() {
    if (!_challengeInstance)
        return;
    // The everyday challenge with no city of its own has nothing to load, so it goes straight to
    // the main menu. With a city set, it takes the loading view like the others.
    if (_challengeInstance->Default && _challengeInstance->TargetCity.empty())
        return NavigateToMainMenu();
    auto travel = New<TravelingStateInfo>();
    travel->TargetCityID = ResolveCity(_challengeInstance->TargetCity);
    travel->TargetChallenge = _challengeInstance;
    // Captures the challenge and the paid cost, not `this`, so the callback still works once the
    // card is gone. `PaidAccess` is evaluated now, while the widget exists, and yields null for a
    // free entry, which later means no refund.
    travel->OnLoadCityFailure = [challenge = _challengeInstance, paid = PaidAccess()] {
        HandleLoadCityFailure(challenge, paid);
    };
    travel->OnLoadCitySuccess = [challenge = _challengeInstance] { HandleLoadCitySuccess(challenge); };
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView, travel);
}

// The challenge becomes current here and not at the tap, so a trip that fails leaves the current
// challenge as it was.
void ChallengeTravelWidget::HandleLoadCitySuccess(const Shared<ChallengeInstanceData>& challenge) {
    if (!challenge)
        return;
    AppManagers::Challenges().SetCurrentChallenge(challenge);
    challenge->ResetPendingTransactions();
}

// The refund comes first and needs both a challenge and a paid cost; the error message is shown
// either way. The city named in it is the home city, not the one that failed to load.
void ChallengeTravelWidget::HandleLoadCityFailure(const Shared<ChallengeInstanceData>& challenge,
                                                  const Shared<ParticipationCost>& paidAccess) {
    if (challenge && paidAccess)
        AppManagers::Challenges().RefundAccessTransaction(*challenge, paidAccess->Cost);
    const std::string home = LocalizationHelper::GetCityName(ResolveCity({}));
    UIManager::Navigation().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Texts().GetString(TravelErrorHeadlineKey),
                                           Texts().FormatString(TravelErrorMessageKey, home),
                                           Texts().GetString("ui.common.ok")));
}

void ChallengeTravelWidget::NavigateToMainMenu() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiMainMenuView);
}

void ChallengeTravelWidget::HandleTooltip() {
    if (!_challengeInstance || !_tooltipContainer)
        return;
    // The state is read afresh because it may have changed since the button was drawn. The text
    // follows the new state: the gated text for `Gated`, the claim text for everything else.
    _state = AppManagers::Challenges().GetAccessState(*_challengeInstance);
    const std::string_view key = _state == AccessState::Gated ? TooltipGatedStage : TooltipClaimStage;
    const Ref<Transform> anchor = _anchorPoint ? _anchorPoint : Ref<Transform>(&GetTransform());
    // The text function captures `key` by value; it views one of the class's constants, so it
    // stays valid however long the tooltip shows.
    AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *anchor, *_tooltipContainer,
        GenericTooltip::CreateData([key] { return Texts().GetString(key); }, TooltipArrowAnchor::BottomCenter));
}

VORN_REFLECT(ChallengeTravelWidget, Component) {
    // Lists the widget's references and settings. The challenge, cost, state, travel flag and
    // source view are left out, as `Initialize` and `UpdateVisuals` set them at run time.
    FIELDS(_purchaseButton, _travelPurchaseText, _travelPriceDisplay, _travelButton, _travelDurationText,
           _freeTravelButton, _travelButtonText, _disabledButton, _disabledButtonText, _showWhenGated,
           _customTextButtonKey, _parentBgImage, _parentGradient, _anchorPoint, _tooltipContainer);
    METHOD(HandleTryToTravel);
    METHOD(HandleTryPurchaseAccess);
    METHOD(HandleTooltip);
}

} // namespace VORN::Tarnox
