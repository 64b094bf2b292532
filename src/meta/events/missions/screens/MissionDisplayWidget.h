#pragma once

#include "core/Math.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/events/missions/screens/MissionDisplayFeedbackConfig.h"
#include "ui/dialogs/UIEnqueueFeedback.h"
#include "ui/dialogs/UIFeedbackQueue.h"
#include <functional>

namespace VORN {

class TextLabel;
}

namespace VORN::Tarnox {

class AdsButtonWidget;
class ImageLoader;
class PriceDisplay;
class ProgressBar;
class RichTextLocalized;
class VORNButton;
struct MissionEntry;

/// One row of the missions panel: what to do, its icon, progress and two ways to finish it at once (coins, or an ad
/// while it is the one on offer). The panel hands it a copy of the mission and plays its animations; the row itself
/// only acts on its buttons. Lives with its view.
class MissionDisplayWidget : public Component {
public:
    /// Ignores null.
    void InitDisplay(Shared<MissionEntry> activeMission);
    /// Null when there is nothing new to show.
    Shared<UIEnqueueFeedback> TryGetProgressEnqueueFeedback();
    Shared<UIEnqueueFeedback> TryGetCompletedEnqueueFeedback();
    /// Null while the row shows no mission.
    Shared<UIEnqueueFeedback> TryGetSwapEnqueueFeedback(Shared<MissionEntry> data, std::function<void()> callback);
    void TerminateDisplay();
    /// Shows the ad button when this row's mission is now the one on offer, else the coin button.
    void RefreshButtons();

    const Shared<MissionEntry>& ActiveMission() const { return _activeMission; }
    ProgressBar& Bar() const { return *_progressBar; }
    TextLabel& ProgressText() const { return *_progressText; }
    SceneObject& InProgressGroupRoot() const { return *_inProgressGroupRoot; }
    SceneObject& CompletedGroupRoot() const { return *_completedGroupRoot; }
    SceneObject& Checkmark() const { return *_checkmark; }
    SceneObject& CompletedText() const { return *_completedText; }
    const MissionDisplayFeedbackConfig& Config() const { return _feedbackConfig; }

    /// After the mission was finished by coins or an ad.
    Event<> OnMissionStateChanged;

private:
    VORN_REFLECTED;

    void InitButtons();
    void InitAdButton();
    void DismissAdRequests();
    void InitProgressBar();
    void InitCompletedGroups();
    void ShowSkipPrice();
    void HandleCompleteMissionWithCurrency();
    void HandlePurchaseFlowComplete(bool purchased);
    void WatchAdMissionComplete();
    void HandleSkipWithAdsFailure();
    /// A skipped mission counts for the SkipMissions missions.
    void RaiseSkipped() const;

    Ref<RichTextLocalized> _description;
    Ref<ProgressBar> _progressBar;
    Ref<TextLabel> _progressText;
    Color _missionTargetColor{0.36f, 0.78f, 0.35f, 1}; ///< Of the goal in the description.
    Ref<SceneObject> _completeWithAdsRoot;
    Ref<AdsButtonWidget> _watchAdsButton;
    Ref<VORNButton> _completeMissionButton;
    Ref<PriceDisplay> _skipMissionPrice;
    Ref<SceneObject> _iconRoot;
    Ref<ImageLoader> _iconLoader;
    Ref<SceneObject> _inProgressGroupRoot;
    Ref<SceneObject> _completedGroupRoot;
    Ref<SceneObject> _checkmark;
    Ref<SceneObject> _completedText;
    MissionDisplayFeedbackConfig _feedbackConfig;

    bool _isAdInitialized = false;
    bool _isCoinButtonAttached = false;
    Shared<MissionEntry> _activeMission;
};

} // namespace VORN::Tarnox
