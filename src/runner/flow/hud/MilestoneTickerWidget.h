#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/schemas/MilestoneColorReceiver.h"

#include <string>

namespace VORN {
class CanvasGroup;
}

namespace VORN::Tarnox {

class ImageLoader;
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

} // namespace VORN::Tarnox
