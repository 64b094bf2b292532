/*
 * Holds the shared behaviour of pressable controls and builds a slider on it. A press shrinks the
 * object, and a release or a disable restores it. A slider's value goes through
 * `SetValueWithoutNotify`, which limits it and moves the anchors; `SetValue` wraps that to raise
 * the event.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/Canvas.h"

namespace VORN {

bool Selectable::IsInteractable() const {
    // The walk starts at the control's own object, so a group there counts as well, and one
    // enabled group that forbids it settles the matter.
    for (const Transform* at = &GetTransform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->Owner().GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable)
            return false;
    }
    return _interactable;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowInteractable();
}

void Selectable::ShowInteractable() const {
    if (_disabledLook)
        _disabledLook->SetActive(!_interactable);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A filled `_restScale` means already held: a second press would otherwise save the shrunken
    // scale as the one to restore.
    if (_pressScale == 1 || _restScale || !IsInteractable())
        return;
    _restScale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(*_restScale * _pressScale);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    Release();
}

void Selectable::Release() {
    if (const std::optional<Vec3> scale = std::exchange(_restScale, std::nullopt))
        GetTransform().SetLocalScale(*scale);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with a range of 0 to 1 and a value of 1, asking for 5 raises
    // nothing.
    if (_value != before)
        OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::max(_min, std::min(_wholeNumbers ? static_cast<float>(RoundToInt(value)) : value, _max));
    const float share = NormalizedValue();
    if (_fill)
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {share, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    const RectTransform* moving = _handle ? _handle : _fill;
    // Anchors are shares of the parent, so the parent is the track: if it runs from -50 to 50 and
    // the range is 0 to 10, a point at 0 gives 5.
    const RectTransform& track = moving ? moving->Parent()->Owner().GetRectTransform() : GetRectTransform();
    const std::optional<Vec2> point = ScreenToLocalPoint(track, pointer.Position);
    if (point && IsInteractable())
        SetValue(Lerp(_min, _max, InverseLerp(track.GetRect().x, track.GetRect().Max().x, point->x)));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

VORN_REFLECT(Selectable, Component) {
    FIELDS(_interactable, _disabledLook, _pressScale);
    METHOD(SetInteractable);
}

VORN_REFLECT(Slider, Selectable) {
    FIELDS(_value, _min, _max, _wholeNumbers, _fill, _handle, OnValueChanged);
    METHOD(SetValue);
}

} // namespace VORN
