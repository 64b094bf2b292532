/*
 * Holds a clamped value and has the derived class redraw it when it changes. Both setters end in
 * `Set`, which stores the value and then picks immediate or animated drawing, while
 * `ValueNormalized` gives the fraction between the bounds.
 */
#include "ui/widgets/Progress.h"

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
    // If the minimum is above the maximum, the outer `max` wins and the result is the minimum.
    const float value = std::max(_minimumValue, std::min(input, _maximumValue));
    // The new value is stored before the redraw, so drawing code already reads it.
    if (std::exchange(_value, value) != value && _updateVisualsOnValueChanged)
        UpdateVisuals(updateImmediate);
}

float Progress::ValueNormalized() const {
    // Equal bounds leave no span to divide by.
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
    // With bounds of 0 and 200, 0.25 becomes 50. `Set` clamps the result, so a negative input ends
    // at the minimum, without a warning.
    Set(Lerp(_minimumValue, _maximumValue, value), updateImmediate);
}

void Progress::UpdateVisuals(bool updateImmediate) {
    updateImmediate ? UpdateVisualsImmediate() : UpdateVisualsAnimated();
}
VORN_REFLECT(Progress, Component) {
    FIELDS(_isInitializeOnAwake, _minimumValue, _maximumValue, _isWholeNumbers, _updateVisualsOnValueChanged, _value);
    METHOD(SetValue);
}

} // namespace VORN::Tarnox
