/*
 * Runs the privacy questions: the age, the data handling notice and the consent choice, along with
 * the widgets they use. Each screen takes its callback from the payload when it is prepared,
 * stores the player's answer if there is one, and then closes through the shared `Close`, which
 * leaves the view and calls back. Storing comes before closing, because the code waiting on the
 * callback may read the answer straight away.
 */
#include "services/analytics/privacy/screens/ConsentSlices.h"

#include "content/network/Urls.h"
#include "core/Reflect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/TextLabel.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/privacy/DataProtectionManager.h"
#include "services/analytics/privacy/PrivacyStateInfos.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/TextWidgets.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void AgeSelectionSlider::Start() {
    // `Age` changes only through this event, so it stays 0 until the slider moves.
    _slider->OnValueChanged.Add(this, &AgeSelectionSlider::UpdateSelection);
    _ageText->SetText(NoAgeText);
    _confirmButton->SetIsDisabled(true);
}

void AgeSelectionSlider::UpdateSelection(float value) {
    // Rounded before use, so the label, the button and the confirmed age agree: 0.4 counts as 0
    // and can't be confirmed.
    Age = RoundToInt(value);
    _ageText->SetText(fmt::format("{}{}", Age, Age >= MaxAge ? PlusText : ""));
    _confirmButton->SetIsDisabled(Age == 0);
}

void AgeScrollEntry::ShowMonth(int month) {
    _text->SetText(LocalizationHelper::GetMonthText(month));
}

void AgeScrollEntry::ShowYear(int year) {
    _text->SetText(std::to_string(year));
}

void AgeScrollEntry::ShowBlank() {
    _text->SetText(_blankText);
}

void PrivacyStepSlice::PrepareShow() {
    Slice::PrepareShow();
    // The profile is read only if the label is set, so a screen without it needs no active profile
    // here.
    if (_regionText)
        _regionText->SetText(AppManagers::Profiles().Current->DataConsent->Region);
}

void PrivacyStepSlice::Close() {
    // Copied first, so the callback is still intact whatever `GoBack` does to this slice. Calling
    // it after the navigation lets the receiver open the next view without that one being closed
    // in its place.
    const Delegate<> onClosed = _onClosed;
    UIManager::Navigation().GoBack();
    onClosed();
}

void AgeGateSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    // Without a matching payload, `_onClosed` keeps its earlier value.
    if (const auto info = Payload<AgeGateStateInfo>())
        _onClosed = info->OnAgeProvided;
}

void AgeGateSlice::SkipChecks(int age) {
    AppManagers::DataProtection().SetUserAge(age);
    Close();
}

void DataHandlingSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    if (const auto info = Payload<DataHandlingStateInfo>())
        _onClosed = info->OnInformationSeen;
}

void DataHandlingPanel::OnCreate() {
    _clickLink->OnLinkClicked.Add(this, &DataHandlingPanel::HandleOnLinkClicked);
}

void DataHandlingPanel::HandleOnLinkClicked(const std::string& link, int linkIndex) {
    // Index 0 reports the terms of use and any other index the privacy policy, so the order of
    // links in the text matters.
    const char* action = linkIndex == 0 ? DataHandlingEvent::TermsOfUse : DataHandlingEvent::PrivacyPolicy;
    AppManagers::Analytics().LogEvent(DataHandlingEvent().Configure(action));
    // The click has been reported by now, even when the link is not a web address and nothing
    // opens.
    if (Network::IsWebAddress(link))
        Platform::UrlOpener::Open(link);
}

void DataHandlingPanel::SendDataHandlingConfirmEvent() {
    AppManagers::Analytics().LogEvent(DataHandlingEvent().Configure(DataHandlingEvent::Confirm));
}

void DataConsentSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    if (const auto info = Payload<DataConsentStateInfo>()) {
        _onClosed = info->OnConsentProvided;
        // Decides which of the two routes `HandleConsentChosen` takes.
        _handleAttConsent = info->HandleAttConsent;
    }
}

void DataConsentSlice::HandleConsentChosen(bool consentGiven) {
    const ConsentStatus status = consentGiven ? ConsentStatus::Given : ConsentStatus::Refused;
    // The manager's route also adjusts the tracking status and logs the choice, while the other
    // only writes to the model. The start-up dialogs leave the flag off and take the second route;
    // on a system with a tracking prompt, its answer then replaces this one.
    if (_handleAttConsent)
        AppManagers::DataProtection().SetConsent(status);
    else
        AppManagers::Profiles().Current->DataConsent->SetConsent(status);
    // Closing completes the wait of a dialog that opened this view, so the choice must be stored
    // by then.
    Close();
}

VORN_REFLECT(AgeSelectionSlider, Component) {
    FIELDS(_slider, _ageText, _confirmButton);
}
VORN_REFLECT(AgeScrollEntry, ScrollingSelectorElement) {
    FIELDS(_text, _blankText);
}
// `Close` is reflected on the base class, so a wired event can dismiss a step without an answer
// being stored.
VORN_REFLECT(PrivacyStepSlice, Slice) {
    FIELD(_regionText);
    METHOD(Close);
}
VORN_REFLECT(AgeGateSlice, PrivacyStepSlice) {
    FIELD(_ageSlider);
    METHOD(HandleAgeConfirmed);
}
VORN_REFLECT(DataHandlingSlice, PrivacyStepSlice) {
    METHOD(HandleDataHandlingDismissed);
}
VORN_REFLECT(DataHandlingPanel, Component) {
    FIELD(_clickLink);
    METHOD(SendDataHandlingConfirmEvent);
}
VORN_REFLECT(DataConsentSlice, PrivacyStepSlice) {
    METHOD(HandleConsentChosen);
}

} // namespace VORN::Tarnox
