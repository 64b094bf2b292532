#pragma once

#include "core/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class Image;
class RectMask;
} // namespace VORN

namespace VORN::Tarnox {

/// A value between a minimum and a maximum, which a derived class draws at once or over time.
class Progress : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, false); }
    /// Clamps. An unchanged value does nothing.
    void Set(float input, bool updateImmediate);
    float ValueNormalized() const;
    void SetValueNormalized(float value, bool updateImmediate = false);
    /// Whether or not the value has changed.
    void UpdateVisuals(bool updateImmediate);

    virtual void Initialize() = 0;
    virtual void UpdateVisualsImmediate() = 0;
    virtual void UpdateVisualsAnimated() = 0;

protected:
    void OnCreate() override;

private:
    VORN_REFLECTED;

    bool _isInitializeOnAwake = true;
    float _minimumValue = 0;
    float _maximumValue = 1;
    bool _updateVisualsOnValueChanged = true;
    float _value = 0;
};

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

/// Keeps a child of a filled image, whose pivot is its centre, on the edge of the fill.
class FillFollower : public Component {
    VORN_REFLECTED;

    void OnCreate() override;
    void LateUpdate() override;
    /// Empty when it can work.
    std::string FindProblem() const;

    Ref<Image> _fillImage;
    Ref<RectTransform> _fillTip;
};

} // namespace VORN::Tarnox
