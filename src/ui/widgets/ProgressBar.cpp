/*
 * Draws the normalised value as an image's fill amount or as the padding of a mask, at once or as
 * a timed run. An animated update stores a run, which `Update` advances by unscaled time until it
 * lands on the value and reports the end. `_displayedValue` is the fraction last drawn, so a new
 * run starts from what is on screen.
 */
#include "ui/widgets/ProgressBar.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/FilledSlicedImage.h"
#include "ui/widgets/Progress.h"

namespace VORN::Tarnox {

namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void ProgressBar::Initialize() {
    // Set before the work, because `UpdateVisualsImmediate` below calls this method again and has
    // to get past it.
    if (std::exchange(_isInitialized, true))
        return;
    if (_filledImageTop)
        _defaultColorTop = _filledImageTop->GetColor();
    if (_filledImageBottom)
        _defaultColorBottom = _filledImageBottom->GetColor();
    if (!_fillImage)
        return UILog().Error("No object with an Image has been referenced for the feedback. This must be addressed.");
    if (!_fillImage->GetSprite())
        UILog().Error("No Source Image has been assigned for this progressBar's fill Image. This must be addressed.");
    if (IsWholeNumbers())
        UILog().Warning("The IsWholeNumbers check is obsolete.");
    UpdateVisualsImmediate();
}

void ProgressBar::UpdateVisualsImmediate() {
    Initialize(); // A bar that is filled while inactive must not take the completion colours for its own.
    // An immediate draw ends a run early; it is dropped before the event, so `Update` does not
    // continue it.
    if (std::exchange(_run, std::nullopt))
        OnDoneAnimating.Raise();
    Draw(ValueNormalized());
    TryCompletionColors();
}

void ProgressBar::UpdateVisualsAnimated() {
    // If a whole bar takes 2 seconds, a move from 0.25 to 0.75 takes 1. The minimum time also
    // applies to a forced one.
    const float seconds = _forcedTime.value_or(_updateEntireBarTime * std::abs(ValueNormalized() - _displayedValue));
    _run = Run{_displayedValue, std::max(seconds, _updateBarMinimumTime)};
    OnBeginAnimating.Raise();
}

// Call it before the update that starts the run: a time given during a run is ignored, as is a
// negative one.
void ProgressBar::ForceAnimationTime(float time) {
    if (time >= 0 && !_run)
        _forcedTime = time;
}

void ProgressBar::Update() {
    if (!_run)
        return;
    _run->Elapsed += Time::UnscaledDeltaTime();
    // A run of 0 seconds skips this branch, so the division has no zero divisor.
    if (_run->Elapsed < _run->Seconds)
        return Draw(
            Lerp(_run->From, ValueNormalized(), _updateBarCurve.EvaluateNormalized(_run->Elapsed / _run->Seconds)));
    Draw(ValueNormalized());
    _forcedTime.reset();
    // Cleared before the event, so that a run started by a listener is not wiped out here.
    _run.reset();
    OnDoneAnimating.Raise();
    TryCompletionColors();
}

void ProgressBar::Draw(float value) {
    _displayedValue = value;
    if (!_fillImage)
        return;
    if (!_rectMask)
        return _fillImage->SetFillAmount(value);
    constexpr std::array PaddedSide = {2, 0, 3, 1}; // By direction, among left, bottom, right and top.
    const int side = PaddedSide.at(static_cast<size_t>(Direction));
    _rectMask->Padding = {};
    // The padding covers the empty part: padding the right side at 0.25 with a width of 200 takes
    // off 150. Even sides use the width, odd ones the height.
    _rectMask->Padding[side] = _fillImage->GetRectTransform().Size()[side % 2] * (1 - value);
}

void ProgressBar::TryCompletionColors() {
    // With a mask, `Draw` leaves the fill amount alone, so the image itself has to be full as
    // well.
    const bool isFull = _fillImage && _fillImage->FillAmount() >= 1 && _displayedValue >= 1;
    if (!isFull || !_changeFilledColor || !_filledImageTop || !_filledImageBottom)
        return;
    _filledImageTop->SetColor(_filledColorTop);
    _filledImageBottom->SetColor(_filledColorBottom);
}

void ProgressBar::RestoreColor() {
    // Makes sure that the default colours have been captured before they are painted.
    Initialize();
    if (_filledImageTop)
        _filledImageTop->SetColor(_defaultColorTop);
    if (_filledImageBottom)
        _filledImageBottom->SetColor(_defaultColorBottom);
}

VORN_ENUM(ProgressBarGrowDirection, Right, Left, Up, Down);
VORN_REFLECT(ProgressBar, Progress) {
    FIELDS(_fillImage, _rectMask, Direction, _changeFilledColor, _filledImageTop, _filledImageBottom, _filledColorTop,
           _filledColorBottom, _updateEntireBarTime, _updateBarMinimumTime, _updateBarCurve);
    METHOD(RestoreColor);
}

} // namespace VORN::Tarnox
