#pragma once

#include "services/analytics/privacy/screens/PrivacyStepSlice.h"

namespace VORN::Tarnox {

/// The notice that leads to the terms of use and the privacy policy.
class DataHandlingSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleDataHandlingDismissed() { Close(); }
};

} // namespace VORN::Tarnox
