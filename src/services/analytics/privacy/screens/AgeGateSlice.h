/*
 * Declares the age question's screen, where the confirm button and the shortcut without the slider
 * meet in `SkipChecks`, so both store and close alike.
 */
#pragma once

#include "services/analytics/privacy/screens/AgeSelectionSlider.h"
#include "services/analytics/privacy/screens/PrivacyStepSlice.h"

namespace VORN::Tarnox {

class AgeGateSlice : public PrivacyStepSlice {
public:
    void PrepareShow() override;
    void HandleAgeConfirmed() { SkipChecks(_ageSlider->Age); }
    /// Answers without the slider.
    void SkipChecks(int age);

private:
    VORN_REFLECTED;

    Ref<AgeSelectionSlider> _ageSlider;
};

} // namespace VORN::Tarnox
