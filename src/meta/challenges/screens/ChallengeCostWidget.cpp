/*
 * Fills the cost row of a challenge. `Initialize` stores the challenge, its participation cost and
 * the access flag, passes the challenge on to the child widgets and ends in `UpdateVisuals`.
 * `UpdateVisuals` may then run again on its own with a new access state; it works from the stored
 * members, so `Initialize` has to come first.
 */
#include "meta/challenges/screens/ChallengeCostWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/challenges/widgets/NextStageWidget.h"
#include "meta/challenges/widgets/StagesIndicatorWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/WalletModel.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void ChallengeCostWidget::Initialize(Shared<ChallengeInstanceData> challengeInstance, AccessState state,
                                     bool accessEnabled) {
    _challengeInstance = std::move(challengeInstance);
    // Without a challenge the cost is null too, which `UpdateVisuals` treats as an entry not paid
    // in tickets.
    _participationCost = _challengeInstance ? _challengeInstance->ParticipationCost : nullptr;
    _accessEnabled = accessEnabled;
    if (_travelWidget)
        _travelWidget->Initialize(_challengeInstance, false, "ui_generic_challenge_popup_view");
    if (_stagesIndicatorWidget)
        _stagesIndicatorWidget->Initialize(_challengeInstance, true);
    UpdateVisuals(state);
}

void ChallengeCostWidget::UpdateVisuals(AccessState state) {
    Owner().SetActive(state != AccessState::None);
    // The row is hidden by now, so its children are left as they were until another state arrives.
    if (state == AccessState::None)
        return;
    if (_travelWidget) {
        _travelWidget->Owner().SetActive(_accessEnabled);
        if (_accessEnabled)
            _travelWidget->UpdateVisuals(state);
    }
    if (_stagesIndicatorWidget)
        _stagesIndicatorWidget->Initialize(_challengeInstance, true);
    // A missing cost at either level counts as "not tickets", so the inventory root is hidden
    // rather than left as before.
    const bool tickets = _participationCost && _participationCost->Cost &&
                         _participationCost->Cost->CurrencyType == CurrencyType::Tickets;
    if (_ticketsInventoryRoot)
        _ticketsInventoryRoot->SetActive(tickets);
    if (tickets && _inventoryText) {
        const auto& profile = AppManagers::Profiles().Current;
        // Without a current profile the label shows a formatted 0, not the text of an earlier
        // update.
        const int count = profile ? profile->Wallet->GetCurrency(CurrencyType::Tickets) : 0;
        _inventoryText->SetText(LocalizationExtensions::ToFormattedNumber(count));
    }
}

VORN_REFLECT(ChallengeCostWidget, Component) {
    FIELDS(_travelWidget, _stagesIndicatorWidget, _ticketsInventoryRoot, _inventoryText);
}

} // namespace VORN::Tarnox
