#include "engine/scene/Component.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/scene/ComponentScheduler.h"

namespace VORN {

const std::string& Component::Name() const {
    static const std::string unattached;
    return _owner ? _owner->Name() : unattached;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (IsAlive() && _owner->ActiveInHierarchy())
        return ComponentScheduler::StartRoutine(*this, std::move(routine));
    EngineLog::Warning("A routine was not started because the object '" + Name() + "' is inactive.");
    return 0;
}

void Component::StopRoutine(RoutineId id) {
    if (id != 0)
        ComponentScheduler::StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
    ComponentScheduler::StopRoutines(*this);
}

void Component::Update() {
    _ticks[ComponentScheduler::Update] = false;
    ComponentScheduler::Remove(*this, ComponentScheduler::Update);
}

void Component::LateUpdate() {
    _ticks[ComponentScheduler::LateUpdate] = false;
    ComponentScheduler::Remove(*this, ComponentScheduler::LateUpdate);
}

void Component::Create() {
    if (_created || _dismantling || !_owner->ActiveInHierarchy())
        return;
    _created = true;
    Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldRun = _created && _enabled && !_dismantling && _owner->ActiveInHierarchy();
    if (shouldRun == _running)
        return;
    _running = shouldRun;
    if (_running) {
        ComponentScheduler::Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        ComponentScheduler::Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Dismantle() {
    Refresh();
    if (std::exchange(_created, false))
        Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    // When the whole object goes, it ends all its components together, so that they can still see each other.
    if (_owner->_dismantling)
        return;
    EndLifetime();
    _formerOwner = _owner->_self;
    Bury(_owner->Detach(*this));
}

VORN_REFLECT(Component, Object) {
    type.Abstract();
    FIELD(_enabled);
    METHOD(SetEnabled);
}

} // namespace VORN
