#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "ui/widgets/ProgressVisualStateElements.h"

namespace VORN {
class Animation;
class AnimationClip;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class IRewardProgress;
class ProgressBar;

/// A bar and a label for the way from one reward to the next. It shows the present at once, or first a snapshot from
/// before a run (`PrepareProgressAnimation`) and then the way from there (`AnimateProgress`).
class BaseProgressWidget : public Component {
public:
    using ProgressData = Shared<IRewardProgress>;

    void ShowProgress();
    void PrepareProgressAnimation();
    /// A negative duration lets the bar choose. The bar fills up when a reward was reached on the way.
    void AnimateProgress(float forcedDuration = -1);
    void ForceVisualState(ProgressVisualState state);
    void Click();
    void PlayClaimButtonPopAnimation();
    void StopClaimButtonAnimation();

    /// Between progress and target in the label.
    static constexpr char ProgressSeparator = '/';

    ProgressData CurrentProgress;

protected:
    virtual ProgressData GetCurrentProgress() = 0;
    /// May be empty.
    virtual ProgressData GetLastProgressSnapshot() = 0;
    virtual bool HasAnyProgress(const ProgressData& progress) = 0;
    virtual void LoadAddressableItems() {}
    virtual void SetState(const ProgressData& progress);
    /// Sets `_progressState`.
    virtual void UpdateProgressState(const ProgressData& /*progress*/) {}
    virtual void UpdateVisibleElements(const ProgressData& progress);
    /// Both counted from the previous reward.
    virtual std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill);
    void OnEnable() override;

    ProgressVisualState _progressState = ProgressVisualState::Default;
    Ref<TextLabel> _progressLabel;
    Ref<ProgressBar> _progressBar;

private:
    VORN_REFLECTED;

    void Update() override;
    void Display(const IRewardProgress& progress, float forcedDuration, bool immediate, bool forceFill);
    void WriteLabel(int64_t progress, int64_t target);
    void RefreshStateObjects() const;
    void OnBarArrived();

    EngineEvent<> _onClicked;
    std::vector<ProgressVisualStateElements> _progressVisuals;
    Ref<Animation> _animation;
    Shared<AnimationClip> _claimButtonPopClip;

    ProgressData _lastDisplayed;
    std::optional<int64_t> _followedTarget; ///< Set while the label follows the bar.
};

} // namespace VORN::Tarnox
