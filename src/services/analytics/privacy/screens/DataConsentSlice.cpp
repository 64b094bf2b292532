/*
 * Hands the player's consent answer to the place that the payload picked during PrepareShow, then
 * closes the step, which runs the payload's OnConsentProvided.
 */
#include "services/analytics/privacy/screens/DataConsentSlice.h"

#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "services/analytics/privacy/DataConsentStateInfo.h"
#include "services/analytics/privacy/DataProtectionManager.h"

namespace VORN::Tarnox {

void DataConsentSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    if (const auto info = Payload<DataConsentStateInfo>()) {
        // Without a payload of this type both members keep the values they had.
        _onClosed = info->OnConsentProvided;
        _handleAttConsent = info->HandleAttConsent;
    }
}

void DataConsentSlice::HandleConsentChosen(bool consentGiven) {
    const ConsentStatus status = consentGiven ? ConsentStatus::Given : ConsentStatus::Refused;
    if (_handleAttConsent)
        AppManagers::DataProtection().SetConsent(status);
    else
        AppManagers::Profiles().Current->DataConsent->SetConsent(status);
    // Closing comes last, so the answer is already handed over when _onClosed runs.
    Close();
}

VORN_REFLECT(DataConsentSlice, PrivacyStepSlice) {
    METHOD(HandleConsentChosen);
}

} // namespace VORN::Tarnox
