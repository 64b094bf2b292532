/*
 * Fills in the region label when a step is prepared and closes a step by going back and then
 * calling _onClosed, which the derived steps set from their payloads.
 */
#include "services/analytics/privacy/screens/PrivacyStepSlice.h"

#include "engine/ui/text/TextLabel.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "ui/UIManager.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

void PrivacyStepSlice::PrepareShow() {
    Slice::PrepareShow();
    if (_regionText)
        _regionText->SetText(AppManagers::Profiles().Current->DataConsent->Region);
}

void PrivacyStepSlice::Close() {
    // Copied to a local first, so nothing of the slice is read once GoBack has run.
    const Delegate<> onClosed = _onClosed;
    UIManager::Navigation().GoBack();
    onClosed();
}

VORN_REFLECT(PrivacyStepSlice, Slice) {
    FIELD(_regionText);
    METHOD(Close);
}

} // namespace VORN::Tarnox
