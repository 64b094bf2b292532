#pragma once

#include "engine/scene/Component.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/InterstitialsControl.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// The end screen's step for the interstitial before the results; it finishes when the ad closes, or at once.
class InterstitialUIFeedback final : public UIEnqueueFeedback {
public:
    explicit InterstitialUIFeedback(Ref<InterstitialsControl> control) : _control(std::move(control)) {}
    void Execute() override;
    void Dismiss() override;

private:
    Ref<InterstitialsControl> _control;
};

} // namespace VORN::Tarnox
