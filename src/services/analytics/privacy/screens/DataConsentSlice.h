/*
 * Declares the consent step, whose answer goes to the current profile's DataConsent unless a
 * payload sets _handleAttConsent.
 */
#pragma once

#include "services/analytics/privacy/screens/PrivacyStepSlice.h"

namespace VORN::Tarnox {

class DataConsentSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleConsentChosen(bool consentGiven);

private:
    bool _handleAttConsent = false;
};

} // namespace VORN::Tarnox
