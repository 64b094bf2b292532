/*
 * Takes OnInformationSeen from the payload as the callback for closing, so dismissing the notice
 * goes back and then reports it as seen.
 */
#include "services/analytics/privacy/screens/DataHandlingSlice.h"

#include "services/analytics/privacy/DataHandlingStateInfo.h"

namespace VORN::Tarnox {

void DataHandlingSlice::PrepareShow() {
    PrivacyStepSlice::PrepareShow();
    if (const auto info = Payload<DataHandlingStateInfo>())
        _onClosed = info->OnInformationSeen;
}

VORN_REFLECT(DataHandlingSlice, PrivacyStepSlice) {
    METHOD(HandleDataHandlingDismissed);
}

} // namespace VORN::Tarnox
