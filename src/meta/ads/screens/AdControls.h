#pragma once

#include "engine/scene/Component.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN::Tarnox {

/// Shows a screen's interstitial when the rules allow one.
// TODO(interstitial-controls): the rules; until then there never is one.
class InterstitialsControl : public Component {
public:
    /// Whether one is now showing.
    bool AttemptShowInterstitial() { return false; }
};

class MainMenuInterstitialsControl final : public InterstitialsControl {
public:
    void SetPreviousView(const std::string& /*viewId*/) {}
    void HandleGoBack() {}
};

class EndRunInterstitialsControl final : public InterstitialsControl {
public:
    bool requestedReRun = false;
};

/// The end screen's step for the interstitial before the results.
// TODO(interstitial-controls): show it, and finish when it closes.
class InterstitialUIFeedback final : public UIEnqueueFeedback {
public:
    explicit InterstitialUIFeedback(Ref<InterstitialsControl>) {}
    void Execute() override { Terminate(); }
    void Dismiss() override {}
};

} // namespace VORN::Tarnox
