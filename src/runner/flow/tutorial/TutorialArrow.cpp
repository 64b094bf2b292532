/*
 * Turns the arrow to a swipe direction, lights the matching key and plays its animation, then
 * hides it on the next swipe heard while it is enabled.
 */
#include "runner/flow/tutorial/TutorialArrow.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "foundation/input/VornInput.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void TutorialArrow::ShowArrow(float rotation) {
    (_turn ? *_turn : GetTransform()).SetLocalEulerAngles({0, 180, rotation});
    // Counts quarter turns from up. The second modulo brings negative angles into 0 to 3: -90
    // gives -1, then 3, which is left; 180 gives 2, down.
    const int quarter = ((RoundToInt(rotation / 90) % 4) + 4) % 4;
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i])
            _keys[i]->SetActive(static_cast<int>(i) == quarter);
    }
    _animator->SetTrigger(AnimationConstants::Play);
}

void TutorialArrow::OnEnable() {
    if (const Ref<VornInput> input = VornInput::Instance())
        input->OnGestureInput.Add(this, &TutorialArrow::HandleGesture);
}

void TutorialArrow::OnDisable() {
    if (VornInput::IsInstantiated())
        VornInput::Instance()->OnGestureInput.RemoveAll(this);
}

void TutorialArrow::HandleGesture(GestureInputType gesture) {
    using enum GestureInputType;
    // Other gestures, such as a tap, leave the arrow showing.
    if (gesture == Up || gesture == Down || gesture == Left || gesture == Right)
        _animator->SetTrigger(HideTrigger);
}

VORN_REFLECT(TutorialArrow, Component) {
    FIELDS(_animator, _turn, _keys);
}

} // namespace VORN::Tarnox
