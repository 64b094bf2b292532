#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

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
    /// Authors may still tick it; a bar only warns that it does nothing.
    bool IsWholeNumbers() const { return _isWholeNumbers; }

private:
    VORN_REFLECTED;

    bool _isInitializeOnAwake = true;
    float _minimumValue = 0;
    float _maximumValue = 1;
    bool _isWholeNumbers = false; ///< Obsolete: values are never rounded, and a bar that has it set warns so.
    bool _updateVisualsOnValueChanged = true;
    float _value = 0;
};

} // namespace VORN::Tarnox
