#include "engine/scene/Component.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/scene/ComponentScheduler.h"

#include <mutex>
#include <ranges>

namespace VORN {
namespace {

/// The objects that ended components still point at. Nearly every component goes in the frame that it ends, last
/// in, first out, so the search from the back is short; few are ever kept longer, and a table for them costs less
/// than a pointer in each of the thousands alive. Components may end on a worker, hence the lock.
struct FormerOwners {
    std::mutex Guard;
    std::vector<std::pair<const Component*, std::shared_ptr<SceneObject>>> Kept;

    /// Never destroyed: a component may end after the statics.
    static FormerOwners& Instance() {
        static auto* owners = new FormerOwners;
        return *owners;
    }

    /// Where the component's entry lies; it has one.
    auto Of(const Component& component) {
        const auto found =
            std::ranges::find(Kept | std::views::reverse, &component, [](const auto& entry) { return entry.first; });
        return std::prev(found.base());
    }
};

} // namespace

Component::~Component() {
    if (!_keepsOwner)
        return;
    std::shared_ptr<SceneObject> owner;
    {
        FormerOwners& owners = FormerOwners::Instance();
        const std::scoped_lock lock(owners.Guard);
        const auto kept = owners.Of(*this);
        owner = std::move(kept->second);
        owners.Kept.erase(kept);
    }
    // Released outside the lock: the object's end may end other components.
}

void Component::KeepOwner(std::shared_ptr<SceneObject> owner) {
    FormerOwners& owners = FormerOwners::Instance();
    const std::scoped_lock lock(owners.Guard);
    if (std::exchange(_keepsOwner, true)) {
        owners.Of(*this)->second = std::move(owner);
        return;
    }
    owners.Kept.emplace_back(this, std::move(owner));
}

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
    KeepOwner(_owner->_self);
    Bury(_owner->Detach(*this));
}

VORN_REFLECT(Component, Object) {
    type.Abstract();
    FIELD(_enabled);
    METHOD(SetEnabled);
}

} // namespace VORN
