#pragma once

#include "runner/flow/hud/MilestoneTickerWidget.h"

#include <string>

namespace VORN {
class CanvasGroup;
}

namespace VORN::Tarnox {

class Milestone;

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

} // namespace VORN::Tarnox
