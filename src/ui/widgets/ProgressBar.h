#pragma once

#include "core/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "ui/widgets/Progress.h"

namespace VORN {
class Image;
class RectMask;
} // namespace VORN

namespace VORN::Tarnox {

enum class ProgressBarGrowDirection { Right, Left, Up, Down };

/// Draws its value as the fill amount of an image, or by the padding of a mask. It animates on real time.
class ProgressBar : public Progress {
public:
    /// Once.
    void Initialize() override;
    void UpdateVisualsImmediate() override;
    void UpdateVisualsAnimated() override;

    /// The seconds that the next animation takes. Ignored when negative, and while one runs.
    void ForceAnimationTime(float time);
    /// Takes the completion colours off again.
    void RestoreColor();
    /// What is drawn now, from 0 to 1.
    float DisplayedValue() const { return _displayedValue; }

    ProgressBarGrowDirection Direction = ProgressBarGrowDirection::Right; ///< Of the mask.
    Event<> OnBeginAnimating;
    Event<> OnDoneAnimating; ///< Also when an immediate update cuts it short.

private:
    VORN_REFLECTED;

    struct Run {
        float From;
        float Seconds;
        float Elapsed = 0;
    };

    void Update() override;
    void OnRectChanged() override { Draw(_displayedValue); }
    void Draw(float value);
    void TryCompletionColors();

    Ref<Image> _fillImage;
    Ref<RectMask> _rectMask; ///< May be unset.
    bool _changeFilledColor = false;
    Ref<Image> _filledImageTop;
    Ref<Image> _filledImageBottom;
    Color _filledColorTop{0, 1, 0, 1};
    Color _filledColorBottom{0, 1, 0, 1};
    float _updateEntireBarTime = 0.5f; ///< Seconds from empty to full.
    float _updateBarMinimumTime = 0;
    AnimationCurve _updateBarCurve = AnimationCurve::Linear(0, 0, 1, 1);

    bool _isInitialized = false;
    std::optional<Run> _run;
    std::optional<float> _forcedTime;
    float _displayedValue = 0;
    Color _defaultColorTop;
    Color _defaultColorBottom;
};

} // namespace VORN::Tarnox
