/*
 * Advances a timer counted in intervals and activates the one child whose index it has reached.
 * Enabling resets the cycle, and a trigger, if set, holds it until entry.
 */
#include "runner/character/triggers/SequenceActivator.h"

#include "core/Reflect.h"
#include "runner/character/triggers/CharacterTrigger.h"

namespace VORN::Tarnox {

void SequenceActivator::OnCreate() {
    if (_triggerOrNull) {
        _triggerOrNull->OnCharacterEnter.Add(this, &SequenceActivator::Restart);
    }
}

void SequenceActivator::OnEnable() {
    _timer = 0;
    _running = !_triggerOrNull;
    _activeIndex = -1;
    if (GetTransform().ChildCount() == 0) {
        SetEnabled(false);
        return;
    }
    if (_hideAllByDefault) {
        // No child has index -1, so this hides them all.
        ShowOnly(-1);
    }
}

void SequenceActivator::OnDisable() {
    _running = false;
}

void SequenceActivator::Update() {
    if (!_running || GetTransform().ChildCount() == 0) {
        return;
    }
    _timer += Time::DeltaTime() / _interval;
    // With an interval of 2 and three children, 7 seconds give a timer of 3.5, which floors to 3
    // and wraps to child 0.
    const int index = FloorToInt(_timer) % GetTransform().ChildCount();
    if (index != _activeIndex) {
        ShowOnly(index);
        _activeIndex = index;
    }
}

void SequenceActivator::Restart() {
    _timer = 0;
    _running = true;
}

void SequenceActivator::ShowOnly(int index) {
    for (int child = 0; child < GetTransform().ChildCount(); ++child) {
        GetTransform().GetChild(child).Owner().SetActive(child == index);
    }
}

VORN_REFLECT(SequenceActivator, Component) {
    FIELDS(_triggerOrNull, _interval, _hideAllByDefault);
}

} // namespace VORN::Tarnox
