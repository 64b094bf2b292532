/*
 * Shows one of three groups, chosen in Initialize from the challenge's elite status, and keeps an
 * online and an offline look within the eligible and joined groups up to date. The status is read
 * only in Initialize, while connectivity changes arrive through an event that is subscribed for
 * the life of the component. A successful click does not go through Initialize again: it joins
 * through the challenge manager, tells the owner and swaps the groups itself.
 */
#include "meta/challenges/screens/EliteChallengeHeaderWidget.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelUserWarning.h"
#include "foundation/signals/UserWarning.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/EliteRewardTierData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

bool IsOnline() {
    return Network::NetworkConnectionListener::Instance().IsInternetAvailable();
}

LocalizationManager& Texts() {
    return AppManagers::Localization();
}
} // namespace

// ---- header

void EliteChallengeHeaderWidget::OnCreate() {
    if (_enterButton)
        _enterButton->OnClick.Add(this, &EliteChallengeHeaderWidget::OnEnteredClicked);
    // The listener is a shared instance and not part of this widget, so OnDestroy has to take the
    // handler off again.
    Network::NetworkConnectionListener::Instance().InternetAvailabilityChanged.Add(
        this, &EliteChallengeHeaderWidget::OnNetworkChanged);
}

void EliteChallengeHeaderWidget::OnDestroy() {
    if (_enterButton)
        _enterButton->OnClick.RemoveAll(this);
    Network::NetworkConnectionListener::Instance().InternetAvailabilityChanged.RemoveAll(this);
}

void EliteChallengeHeaderWidget::Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered) {
    _challenge = std::move(challenge);
    _enterCallback = std::move(onEntered);
    // A null challenge counts as ineligible, so the two groups that offer or confirm joining stay
    // hidden.
    const EliteChallengeStatus status =
        _challenge ? AppManagers::Challenges().GetEliteChallengeStatus(*_challenge) : EliteChallengeStatus::Ineligible;
    OptionalParts::SetActive(_ineligibleGroup, status == EliteChallengeStatus::Ineligible);
    OptionalParts::SetActive(_eligibleGroup, status == EliteChallengeStatus::Eligible);
    OptionalParts::SetActive(_joinedGroup, status == EliteChallengeStatus::Joined);
    // The text receives a function instead of a finished string, so the required score and the
    // wording are looked up whenever the function runs.
    if (_ineligibleText)
        _ineligibleText->SetText([this] { return GetIneligibleText(); });
    // Applies the present connectivity at once; otherwise the looks would stay as they were until
    // the next change event.
    OnNetworkChanged(IsOnline());
}

std::string EliteChallengeHeaderWidget::GetIneligibleText() const {
    const int required = _challenge ? AppManagers::Challenges().GetRequiredEliteScore(*_challenge) : -1;
    return Texts().FormatString("ui.dailyChallenge.percentiles_requirements",
                                LocalizationExtensions::ToFormattedNumber(required));
}

// Switches both pairs whichever group is visible, so the joined group already has the right look
// when OnEnteredClicked reveals it.
void EliteChallengeHeaderWidget::OnNetworkChanged(bool hasNetwork) {
    OptionalParts::SetActive(_eligibleHasNetwork, hasNetwork);
    OptionalParts::SetActive(_eligibleNoNetwork, !hasNetwork);
    OptionalParts::SetActive(_joinedHasNetwork, hasNetwork);
    OptionalParts::SetActive(_joinedNoNetwork, !hasNetwork);
}

void EliteChallengeHeaderWidget::OnEnteredClicked() {
    // Connectivity is asked for afresh at the click instead of being taken from the look last
    // shown. The early return comes before the button is disabled, so the player can try again
    // once back online.
    if (!IsOnline()) {
        if (_userWarningEvent)
            _userWarningEvent->Raise(
                UserWarning{Texts().GetString(ConnectionErrorKey), Texts().GetString(CheckSettingsKey), {}});
        return;
    }
    // Keeps a repeated call from joining twice or running the callback a second time.
    if (!_challenge || _challenge->HasJoinedEliteChallenge())
        return;
    // The join goes first, so the callback runs only after the manager has been told. The groups
    // are swapped after the callback, so these two end in the joined look whatever the callback
    // did to them.
    AppManagers::Challenges().JoinEliteChallenges(_challenge);
    if (_enterButton)
        _enterButton->SetIsDisabled(true);
    if (_enterCallback)
        _enterCallback();
    OptionalParts::SetActive(_eligibleGroup, false);
    OptionalParts::SetActive(_joinedGroup, true);
}

VORN_REFLECT(EliteChallengeHeaderWidget, Component) {
    FIELDS(_ineligibleGroup, _eligibleGroup, _joinedGroup, _eligibleHasNetwork, _eligibleNoNetwork, _joinedHasNetwork,
           _joinedNoNetwork, _userWarningEvent, _enterButton, _ineligibleText);
    METHOD(OnEnteredClicked);
}

} // namespace VORN::Tarnox
