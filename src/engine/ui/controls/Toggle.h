#pragma once

#include "engine/ui/controls/Selectable.h"

namespace VORN {

class Toggle : public Selectable {
public:
    Toggle() : Selectable(0.94f) {}

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEventData& pointer) override;

    EngineEvent<bool> OnValueChanged;

protected:
    void OnEnable() override;

private:
    VORN_REFLECTED;

    bool _isOn = false;
    Ref<SceneObject> _onLook;  ///< Active while it is on.
    Ref<SceneObject> _offLook; ///< Active while it is off.
};

} // namespace VORN
