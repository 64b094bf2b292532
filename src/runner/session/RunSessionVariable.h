#pragma once

#include "core/Event.h"
#include "core/Math.h"

namespace VORN::Tarnox {

/// An amount gathered in a run, kept with its fraction.
class RunSessionVariable {
public:
    /// Rounded down.
    int Value() const { return FloorToInt(_value); }

    void Add(float value);
    void Reset();
    void Toggle(bool active);
    /// Announces again whether it is active.
    void Activate() const { OnToggle.Raise(_isActive); }

    Event<> OnChanged;
    Event<bool> OnToggle; ///< Whether it is the one that now grows.

private:
    float _value = 0;
    bool _isActive = false;
};

} // namespace VORN::Tarnox
