#pragma once

#include "core/Math.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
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

/// The timings of a mission row's animations. Seconds unless it says otherwise; a negative time counts as 0.
struct MissionDisplayFeedbackConfig {
    float IntroSequenceDelay = 0.5f;        ///< Before the progress starts to move.
    float ProgressBarDuration = 0.3f;       ///< Of the bar's fill.
    float CountingUpDelay = 0.1f;           ///< Before the number counts.
    float CountTimePerThousand = 0.3f;      ///< Of the count, for each 1000 of progress.
    float MinCountTime = 0.2f;              ///< The shortest count.
    float MaxCountTime = 1.5f;              ///< The longest count.
    std::string ProgressFormat = "{0}/{1}"; ///< The progress label: progress and goal. Without {0} it shows as it is.
    float CompletedTextDelay = 0.1f;        ///< Before the stamp grows.
    float CompletedMinScale = 0.2f;         ///< The stamp's scale as it starts, 0 or more.
    float CompletedMaxScale = 1;            ///< Its scale as it ends, 0 or more.
    float CompletedDuration = 0.3f;         ///< Of its growth.
    float CheckmarkDelay = 0.1f;            ///< After the stamp, before the tick shows.
    float ScaleDownDelay = 0.1f;            ///< Before a row shrinks to swap its mission.
    float ScaleDownDuration = 0.2f;         ///< Of the shrinking.
    float DisplayMinScale = 0.3f;           ///< The shrunk row's scale, 0 or more.
    float RestoreDelay = 0;                 ///< Before it grows back.
    float RestoreDuration = 0.2f;           ///< Of its growth.
    AnimationCurve ScaleAnimationCurve;     ///< Easing of both; empty eases nothing.
};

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

/// Counts a row's bar and number up from what the player had seen to the progress now.
class MissionProgressUIFeedback final : public UIEnqueueFeedback {
public:
    MissionProgressUIFeedback(Ref<MissionDisplayWidget> widget, Shared<MissionEntry> data)
        : _widget(std::move(widget)), _data(std::move(data)) {}

    void Execute() override;
    void Dismiss() override;

private:
    void StartProgress();
    void OnBarDone();
    void OnNumberDone();

    Ref<MissionDisplayWidget> _widget;
    Shared<MissionEntry> _data;
    Tween _progressCountTween;
    Tween _introSequence;
    bool _isBarDone = false;
    bool _isNumberDone = false;
};

/// Stamps a finished mission and ticks it.
class MissionCompletedUIFeedback final : public UIEnqueueFeedback {
public:
    explicit MissionCompletedUIFeedback(Ref<MissionDisplayWidget> widget) : _widget(std::move(widget)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<MissionDisplayWidget> _widget;
    Tween _completedTextSequence;
    Tween _checkMarkSequence;
};

/// Shrinks a row, puts the next set's mission in it and grows it back.
class MissionSwapUIFeedback final : public UIEnqueueFeedback {
public:
    MissionSwapUIFeedback(Ref<MissionDisplayWidget> widget, Shared<MissionEntry> data, std::function<void()> callback)
        : _widget(std::move(widget)), _data(std::move(data)), _callback(std::move(callback)) {}

    void Execute() override;
    void Dismiss() override;

private:
    Ref<MissionDisplayWidget> _widget;
    Shared<MissionEntry> _data;
    std::function<void()> _callback;
    Tween _swapSequence;
};

} // namespace VORN::Tarnox
