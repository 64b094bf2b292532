#include "ui/scrolling/ScrollingSelectorElement.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"

namespace VORN::Tarnox {

void ScrollingSelectorElement::Initialize(Delegate<> onSelected) {
    _onSelected = std::move(onSelected);
}

void ScrollingSelectorElement::SetDistanceFromCenter(float distance) {
    if (_animator)
        _animator->SetFloat(_animationBlendParameter, distance);
}

void ScrollingSelectorElement::OnPointerClick(const PointerEventData& pointer) {
    if (glm::distance(pointer.Position, pointer.PressPosition) <= InteractionChangeThreshold)
        Select();
}

VORN_REFLECT(ScrollingSelectorElement, UIRecycleScrollingElement) {
    FIELDS(_animator, _animationBlendParameter);
    METHOD(Select);
}

} // namespace VORN::Tarnox
