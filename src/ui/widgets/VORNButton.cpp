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

void ConditionalHighlightButton::Refresh() {
    const bool highlighted = IsHighlightCondition();
    _defaultStateRoot->SetActive(!highlighted);
    _highlightStateRoot->SetActive(highlighted);
}

void DetectClickWidget::Update() {
    const Touch* touch = Input::CurrentTouch();
    if (!touch || touch->IsFromKey)
        return;
    if (touch->Phase == TouchPhase::Began && !_isClicking && IsOutsideArea(touch->Position)) {
        if (_activateOnTouchDown)
            _onClick.Raise();
        else
            _isClicking = true;
    } else if (touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled) {
        if (std::exchange(_isClicking, false) && touch->Phase == TouchPhase::Ended && IsOutsideArea(touch->Position))
            _onClick.Raise();
    }
}

bool DetectClickWidget::IsOutsideArea(Vec2 screenPoint) const {
    return !_useNegativeAreaCheck || !ContainsScreenPoint(*_noClickArea, screenPoint);
}

VORN_REFLECT(VORNButton, Clickable) {
    FIELDS(OnClick, _isDisabled);
    METHOD(SetIsDisabled);
}
VORN_REFLECT(ConditionalHighlightButton, VORNButton) {
    FIELDS(_defaultStateRoot, _highlightStateRoot);
    METHOD(Refresh);
}
VORN_REFLECT(DetectClickWidget, Component) {
    FIELDS(_useNegativeAreaCheck, _activateOnTouchDown, _noClickArea, _onClick);
}

} // namespace VORN::Tarnox
