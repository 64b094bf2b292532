/*
 * Keeps an on/off state, raises events when it changes and passes it to the animator along with
 * the pointer flags. Clicks and SetToggleState share one path that raises the events before
 * redrawing, while SilentToggle only stores and redraws. Drawing depends on the parameter lookup
 * in Initialize, so an earlier request is remembered and carried out there.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/animation/Animator.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/navigation/TabController.h"
#include "ui/navigation/TabbedPanel.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/RadioGroup.h"

namespace VORN::Tarnox {

namespace {

const Log& UILog() {
    return AppLegacyLoggers::Instance().UI;
}
} // namespace

void ToggleButton::OnCreate() {
    if (_initializeOnAwake)
        Initialize();
}

void ToggleButton::Initialize(Ref<RadioGroup> group, bool force) {
    if (std::exchange(_isInitialized, true) && !force)
        return;
    _radioGroup = group;
    if (_animator) {
        _parametersMapped = RequireParameter("ToggleButton", AnimatorParameterIsPointerOnTop);
        // Unlike &&, this runs each lookup even after one has failed; a single failure is enough
        // to block the updates.
        _parametersMapped &= RequireParameter("ToggleButton", AnimatorParameterIsPressed);
        _parametersMapped &= RequireParameter("ToggleButton", AnimatorParameterToggleState);
    }
    if (std::exchange(_visualUpdatePending, false))
        UpdateVisuals();
}

void ToggleButton::SetToggleState(bool state) {
    // The new state is stored before the events go out, so a listener that sets the same value
    // again ends here instead of recursing.
    if (std::exchange(_toggleState, state) == state)
        return;
    OnToggle.Raise(state);
    if (_toggleState)
        OnToggledOn.Raise();
    if (!_toggleState) // Asked anew: a listener may have switched it back.
        OnToggledOff.Raise();
    UpdateVisuals();
}

void ToggleButton::SilentToggle(bool state) {
    // A RadioGroup listens to OnToggle and so does not notice this change; its other buttons stay
    // as they are.
    _toggleState = state;
    UpdateVisuals();
}

void ToggleButton::SetLabel(std::function<std::string()> text) {
    if (_label)
        _label->SetText(std::move(text));
}

void ToggleButton::Clicked() {
    // In a group, a click cannot switch off the chosen button, which would leave none on. Such a
    // click is also silent.
    if (_radioGroup && _toggleState)
        return;
    Toggle();
    PlayClickSound();
}

void ToggleButton::UpdateVisuals() {
    if (!_isInitialized) {
        // One flag covers any number of early requests, since the redraw reads the state current
        // at that time.
        _visualUpdatePending = true;
        return;
    }
    if (!_animator) {
        return UILog().Error("ToggleButton was unable to update bool conditions in animator because animator is null - "
                             "this should not happen.");
    }
    if (!_parametersMapped) {
        return UILog().Error("ToggleButton failed to match string to parameters in attached animation controller, "
                             "unable to update bool conditions");
    }
    _animator->SetBool(AnimatorParameterIsPointerOnTop, _isPointerOnTop);
    _animator->SetBool(AnimatorParameterIsPressed, _isPressed);
    _animator->SetBool(AnimatorParameterToggleState, _toggleState);
}

VORN_REFLECT(ToggleButton, Clickable) {
    FIELDS(OnToggle, OnToggledOn, OnToggledOff, _label, _initializeOnAwake, IngameNotificationNode);
    METHODS(Toggle, SetToggleState, SilentToggle);
}

} // namespace VORN::Tarnox
