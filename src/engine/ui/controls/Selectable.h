#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"
#include "engine/ui/input/PointerEvents.h"

namespace VORN {

/// Base of the controls: can be switched off, and shrinks a little while it is held down.
class Selectable : public Component, public IPressHandler {
public:
    /// Also false below a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

protected:
    explicit Selectable(float pressScale = 1) : _pressScale(pressScale) {}
    void OnEnable() override { ShowInteractable(); }
    void OnDisable() override { Release(); }

private:
    VORN_REFLECTED;

    void Release();
    void ShowInteractable() const;

    bool _interactable = true;
    Ref<SceneObject> _disabledLook; ///< Active while the control is switched off.
    float _pressScale;
    std::optional<Vec3> _restScale; ///< Set while it is held.
};

/// A value chosen from left to right. It drives the x anchors of its fill and its handle within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    /// Clamps, and rounds for whole numbers; raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnFieldsChanged() override { SetValueWithoutNotify(_value); }

    EngineEvent<float> OnValueChanged;

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace VORN
