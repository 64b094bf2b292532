#pragma once

#include "core/Event.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class Progress;

/// A label whose number counts towards its new value on real time, as "120" or "120/250".
class UIAnimatedCounting : public Component {
public:
    /// `maxTarget` follows the separator; -1 hides both. The callback comes only at the end of an animated count.
    void DoUpdate(int target, int maxTarget, bool animate, Delegate<> callback = {});
    /// A negative duration takes it from the distance, a negative `currentValue` starts from the number shown. With
    /// nothing to count the callback runs at once and the tween is empty.
    Tween CreateTween(int target, float forcedDuration = -1, int currentValue = -1, Delegate<> callback = {});
    void UpdateValue();
    /// Back to 0 with no maximum shown, the running count dropped; for authoring, as the game never calls it.
    void Reset();

private:
    VORN_REFLECTED;

    float _countTimePerThousand = 0.3f; ///< Seconds, like the next two.
    float _minCountTime = 0.5f;
    float _countTimeCap = 2.5f;
    std::string _separator = "/";
    bool _showTarget = true;
    Ref<TextLabel> _valueText; ///< Left empty, the one on this object.

    int _currentValue = 0;
    int _target = -1;
    Tween _tween;
};

namespace TweenExtensions {

Tween DOValueNormalized(Progress& progress, float targetValue, float duration);
/// With a cap of 0 or more, `format` gets the number as {0} and the cap as {1}. Empty for a negative value.
Tween DOValueCountUp(TextLabel& label, float currentValue, float targetValue, float targetCap,
                     float countTimePerThousand, float minCountTime, float maxCountTime, float forcedDuration,
                     float delay, std::string format, Delegate<> callback = {});

} // namespace TweenExtensions

} // namespace VORN::Tarnox
