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
    if (_hideAllByDefault) {
        ShowOnly(-1);
    }
}

void SequenceActivator::Update() {
    if (_running && GetTransform().ChildCount() > 0) {
        _timer += Time::DeltaTime() / _interval;
        ShowOnly(FloorToInt(_timer) % GetTransform().ChildCount());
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
