#include "ui/widgets/ProgressBar.h"

#include "core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/FilledSlicedImage.h"

namespace VORN::Tarnox {

namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}

} // namespace

void Progress::OnCreate() {
    if (_isInitializeOnAwake)
        Initialize();
}

void Progress::Set(float input, bool updateImmediate) {
    const float value = std::max(_minimumValue, std::min(input, _maximumValue));
    if (std::exchange(_value, value) != value && _updateVisualsOnValueChanged)
        UpdateVisuals(updateImmediate);
}

float Progress::ValueNormalized() const {
    if (Approximately(_minimumValue, _maximumValue))
        UILog().Warning("Minimum setting equals Maximum for this progress, this is not allowed - will return 0");
    else if (_minimumValue > _maximumValue)
        UILog().Warning(
            "Minimum setting is larger than Maximum for this progress, this is not allowed - will return 0");
    else
        return InverseLerp(_minimumValue, _maximumValue, _value);
    return 0;
}

void Progress::SetValueNormalized(float value, bool updateImmediate) {
    if (value > 1)
        UILog().Warning("value is larger than expected max normalized value of 1. Setting bar to max value.");
    Set(Lerp(_minimumValue, _maximumValue, value), updateImmediate);
}

void Progress::UpdateVisuals(bool updateImmediate) {
    updateImmediate ? UpdateVisualsImmediate() : UpdateVisualsAnimated();
}

void ProgressBar::Initialize() {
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
    UpdateVisualsImmediate();
}

void ProgressBar::UpdateVisualsImmediate() {
    Initialize(); // A bar that is filled while inactive must not take the completion colours for its own.
    if (std::exchange(_run, std::nullopt))
        OnDoneAnimating.Raise();
    Draw(ValueNormalized());
    TryCompletionColors();
}

void ProgressBar::UpdateVisualsAnimated() {
    const float seconds = _forcedTime.value_or(_updateEntireBarTime * std::abs(ValueNormalized() - _displayedValue));
    _run = Run{_displayedValue, std::max(seconds, _updateBarMinimumTime)};
    OnBeginAnimating.Raise();
}

void ProgressBar::ForceAnimationTime(float time) {
    if (time >= 0 && !_run)
        _forcedTime = time;
}

void ProgressBar::Update() {
    if (!_run)
        return;
    _run->Elapsed += Time::UnscaledDeltaTime();
    if (_run->Elapsed < _run->Seconds)
        return Draw(
            Lerp(_run->From, ValueNormalized(), _updateBarCurve.EvaluateNormalized(_run->Elapsed / _run->Seconds)));
    Draw(ValueNormalized());
    _forcedTime.reset();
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
    _rectMask->Padding[side] = _fillImage->GetRectTransform().Size()[side % 2] * (1 - value);
}

void ProgressBar::TryCompletionColors() {
    const bool isFull = _fillImage && _fillImage->FillAmount() >= 1 && _displayedValue >= 1;
    if (!isFull || !_changeFilledColor || !_filledImageTop || !_filledImageBottom)
        return;
    _filledImageTop->SetColor(_filledColorTop);
    _filledImageBottom->SetColor(_filledColorBottom);
}

void ProgressBar::RestoreColor() {
    Initialize();
    if (_filledImageTop)
        _filledImageTop->SetColor(_defaultColorTop);
    if (_filledImageBottom)
        _filledImageBottom->SetColor(_defaultColorBottom);
}

void FillFollower::OnCreate() {
    if (const std::string problem = FindProblem(); !problem.empty()) {
        UILog().Error(problem + "\nFillFollower script will be disabled.");
        SetEnabled(false);
    } else if (_fillTip->ChildCount() == 0) {
        UILog().Warning("The fillTip has no child objects. Use an empty fillTip as the root of the effects, rather "
                        "than the effect itself.");
    }
}

std::string FillFollower::FindProblem() const {
    if (!_fillImage)
        return "No reference found to fillImage. A reference to a fillImage must be provided in order to follow it's "
               "fill.";
    if (!_fillTip)
        return "No reference found to fillTip. A reference to an object must be provided in order for it to follow the "
               "fill of the fillImage.";
    if (_fillTip->Parent() != &_fillImage->GetTransform())
        return Format("The fillTip object '{0}' must be parented under the fillImage object '{1}'.", _fillTip->Name(),
                      _fillImage->Name());
    if (_fillImage->GetImageType() != ImageType::Filled && !dynamic_cast<FilledSlicedImage*>(_fillImage.Get()))
        return Format("The Image Type '{0}' is not supported. Image Type must be 'Filled'.",
                      _fillImage->GetImageType());
    if (_fillImage->GetFillMethod() == FillMethod::Radial)
        return Format("The fillMethod '{0}' on the referenced fillImage is not currently supported. Only Vertical and "
                      "Horizontal fills is supported at the moment.",
                      _fillImage->GetFillMethod());
    return {};
}

void FillFollower::LateUpdate() {
    Vec3 position;
    if (_fillImage->GetFillMethod() == FillMethod::Radial) {
        UILog().Error("The FillImage referenced in FillFollower has it's Image Fill Method set to something different "
                      "than Horizonal or Vertical. Only Horizontal and Vertical is supported.");
    } else {
        const int axis = _fillImage->GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
        const float fromStart = _fillImage->GetRectTransform().Size()[axis] * (_fillImage->FillAmount() - 0.5f);
        position[axis] = _fillImage->FillOrigin() == 0 ? fromStart : -fromStart;
    }
    _fillTip->SetLocalPosition(position);
}

VORN_ENUM(ProgressBarGrowDirection, Right, Left, Up, Down);
VORN_REFLECT(Progress, Component) {
    FIELDS(_isInitializeOnAwake, _minimumValue, _maximumValue, _updateVisualsOnValueChanged, _value);
    METHOD(SetValue);
}
VORN_REFLECT(ProgressBar, Progress) {
    FIELDS(_fillImage, _rectMask, Direction, _changeFilledColor, _filledImageTop, _filledImageBottom, _filledColorTop,
           _filledColorBottom, _updateEntireBarTime, _updateBarMinimumTime, _updateBarCurve);
    METHOD(RestoreColor);
}
VORN_REFLECT(FillFollower, Component) {
    FIELDS(_fillImage, _fillTip);
}

} // namespace VORN::Tarnox
