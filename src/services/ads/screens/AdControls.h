#pragma once

#include "engine/scene/Component.h"
#include "ui/dialogs/UIFeedbackQueue.h"

namespace VORN {
class TextLabel;
}

namespace VORN::Tarnox {

class AdsButtonWidget;
struct AdPlacementData;
struct RewardItemData;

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

/// The home screen's button for the daily video.
// TODO(daily-video): the button.
class MainMenuAdWatchingControl final : public Component {
public:
    void Prepare() {}
    void Dismiss() {}
    void SetBackFromAdWatch(bool) {}
    void TryPlayShowUpAnimation() {}
};

/// Offers bonus coins for a video after a run: as many as were picked up, within limits. Its host grants them.
class DoubleCoinsAdWatchingControl final : public Component {
public:
    /// Fixes the reward. A capped placement hides the button.
    void Initialize(const Shared<AdPlacementData>& placement);
    Shared<RewardItemData> GetNextVideoReward() const;

    Event<Shared<RewardItemData>> OnAdWatchedSuccess;

private:
    VORN_REFLECTED;
    Ref<AdsButtonWidget> _button;
    Ref<TextLabel> _numberOfCoinsButtonText;
    int _minDoubleCoinsValueOffered = 500;
    int _maxDoubleCoinsValueOffered = 3000;
};

} // namespace VORN::Tarnox
