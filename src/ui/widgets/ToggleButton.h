#pragma once

#include "engine/scene/EngineEvent.h"
#include "ui/widgets/Clickable.h"
#include <functional>

namespace VORN::Tarnox {

class BaseNotificationNode;
class RadioGroup;
class RichTextLocalized;

/// An on/off control, shown by its animator. Alone it needs `initializeOnAwake`; below a `RadioGroup` it must not have
/// that, or it would not join the group.
class ToggleButton : public Clickable {
public:
    /// Once, unless forced. `group` may be null.
    void Initialize(Ref<RadioGroup> group = nullptr, bool force = false);

    bool ToggleState() const { return _toggleState; }
    /// Raises the events if that is a change.
    void SetToggleState(bool state);
    void Toggle() { SetToggleState(!_toggleState); }
    void SilentToggle(bool state);
    void SetLabel(std::function<std::string()> text);

    /// Carries the new state.
    using ToggleEvent = EngineEvent<bool>;

    ToggleEvent OnToggle;
    EngineEvent<> OnToggledOn;
    EngineEvent<> OnToggledOff;
    Ref<BaseNotificationNode> IngameNotificationNode; ///< Its badge, kept here for its screen; may be unset.

protected:
    void OnCreate() override;
    void Clicked() override;
    void UpdateVisuals() override;

private:
    VORN_REFLECTED;
    static constexpr const char* AnimatorParameterToggleState = "ToggleState";

    Ref<RichTextLocalized> _label;
    bool _initializeOnAwake = false;

    Ref<RadioGroup> _radioGroup;
    bool _isInitialized = false;
    bool _toggleState = false;
    bool _parametersMapped = false;
    bool _visualUpdatePending = false; ///< Asked for before the animator's parameters were looked up.
};

} // namespace VORN::Tarnox
