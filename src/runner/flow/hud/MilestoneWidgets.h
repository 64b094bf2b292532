#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/schemas/ColorReceivers.h"

#include <string>
#include <vector>

namespace VORN {
class CanvasGroup;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class ImageLoader;
class Milestone;
class ProfileImageLoaderWidget;
class RichTextLocalized;
class RunVariableMilestoneProvider;
class TextAutoSizeHelper;

/// One milestone on the run's screen: its icon or rival, its title and what is left of it, counting down.
class MilestoneTickerWidget : public Component {
public:
    virtual void Populate(Shared<RunVariableMilestoneProvider> provider);
    void PopulateScore();
    void LoadImage();
    void ClearImage();
    /// Forgets the provider; the ticker shows nothing.
    void CleanUp();
    /// Dims the ticker while the statistic that it follows does not grow.
    void Toggle(bool active);
    void AnimateAlpha(float target);

    const Shared<RunVariableMilestoneProvider>& Provider() const { return _provider; }
    int64_t CurrentScore() const { return _currentScore; }

private:
    VORN_REFLECTED;

    void OnDestroy() override { CleanUp(); }

    Ref<RichTextLocalized> _titleText;
    Ref<TextAutoSizeHelper> _autoSizedScoreText;         ///< May be unset.
    Ref<MilestoneColorReceiver> _milestoneColorReceiver; ///< May be unset.
    Ref<ProfileImageLoaderWidget> _profileImageLoader;
    Ref<ImageLoader> _iconLoader;
    Ref<CanvasGroup> _canvasGroup; ///< May be unset: the ticker is then shown or hidden.
    AnimationCurve _fadeCurve;
    float _fadeDuration = 0.3f; ///< Real seconds of the dimming; 0 or less is at once.
    float _fadeAlpha = 0.5f;    ///< 0 to 1: the alpha while the statistic does not grow.

    Shared<RunVariableMilestoneProvider> _provider;
    std::string _scoreStringBuilder;
    int64_t _lastPointsEarned = -1;
    int64_t _currentScore = 0;
    Tween _currentTween;
};

/// A slot of the run's screen that ticks through one display group's milestones: it slides the next one in as the
/// last is reached. Coin goals are followed without showing.
class MilestoneWidgetController : public Component {
public:
    void UpdateNextMilestone();
    void CleanUp();
    /// Fades and scales in, for a banner that borrows the ticker.
    Tween Show();
    void Hide();

    const std::string& GroupId() const { return _groupId; }
    const Ref<MilestoneTickerWidget>& Ticker() const { return _milestoneWidget; }

    bool Hidden = false;           ///< Nothing shows; the layout closes the gap.
    Event<> OnVisibleStateChanged; ///< It may have changed whether it shows.

private:
    VORN_REFLECTED;

    void Start() override;
    void OnDestroy() override { CleanUp(); }
    void HandleMilestoneCompleted(const Shared<Milestone>& milestone);
    void HandleMilestoneCompletedImmediate(const Shared<Milestone>& milestone);
    void SetAlpha(float alpha);

    std::string _groupId = "default";
    Ref<MilestoneTickerWidget> _milestoneWidget;
    Ref<CanvasGroup> _canvasGroup;
    float _hideDuration = 0.75f; ///< Real seconds of sliding down and fading out.
    float _hideEndY = -570;      ///< Where the ticker slides down to.
    float _showDuration = 0.5f;  ///< Real seconds of sliding in.
    float _showStartX = 420;     ///< Where the ticker slides in from.
    float _bannerShowDuration = 0.75f;
    float _bannerShowStartScale = 0.75f;
    AnimationCurve _bannerShowAlphaCurve;
    AnimationCurve _bannerShowScaleCurve;

    Shared<RunVariableMilestoneProvider> _currentProvider;
    Vec2 _startPos{0};
    Tween _tween;
};

/// Stacks the slots that show something from the top down, closing the gaps of those that do not.
class MilestoneWidgetsLayout : public Component {
public:
    void ReadjustPositions();
    /// Takes the first slot's place and the second's distance from it.
    void FillValuesFromPositions();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void HandleVisibleStateChanged() { ReadjustPositions(); }

    std::vector<Ref<MilestoneWidgetController>> _widgets; ///< Top to bottom.
    float _ySpacing = 100; ///< From one shown slot to the next; negative stacks downward.
    Vec2 _topPosition{0};
};

} // namespace VORN::Tarnox
