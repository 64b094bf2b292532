#include "ui/widgets/VORNButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "platform/Input.h"
#include "ui/InteractionBlocker.h"

namespace VORN::Tarnox {

void VORNButton::SetIsDisabled(bool disabled) {
    _isDisabled = disabled;
    UpdateVisuals();
}

void VORNButton::OnCreate() {
    if (_animator) {
        _parametersMapped = RequireParameter("VORNButton", AnimatorParameterIsPointerOnTop);
        _parametersMapped &= RequireParameter("VORNButton", AnimatorParameterIsPressed);
        _parametersMapped &=
            RequireParameter("VORNButton", AnimatorParameterInteractionChanged, "IsInteractionChanged");
    }
    OnAwake();
}

void VORNButton::Clicked() {
    if (_isDisabled || InteractionBlocker::IsBlocking())
        return;
    PlayClickSound();
    OnClick.Raise();
}

void VORNButton::UpdateVisuals() {
    if (!_animator || !IsActiveAndEnabled())
        return;
    if (!_parametersMapped) {
        return AppLegacyLoggers::Instance().UI.Error("VORNButton failed to match string to parameters in attached "
                                                     "animation controller, unable to update bool conditions");
    }
    _animator->SetBool(AnimatorParameterIsPointerOnTop, _isPointerOnTop);
    _animator->SetBool(AnimatorParameterIsPressed, _isPressed);
    _animator->SetBool(AnimatorParameterInteractionChanged, _interactionChanged);
    _animator->SetBool(AnimatorParameterIsDisabled, _isDisabled);
}

VORN_REFLECT(VORNButton, Clickable) {
    FIELDS(OnClick, _isDisabled);
    METHOD(SetIsDisabled);
}

} // namespace VORN::Tarnox
