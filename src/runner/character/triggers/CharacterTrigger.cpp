/*
 * Turns collider contacts into entry and exit events for colliders that carry a motor. Creation
 * settles the layer and the box, contacts then move the state from Ready to Entered and on, and
 * enabling returns it to Ready. The state is what pairs the events: an exit is raised only after
 * an entry was.
 */
#include "runner/character/triggers/CharacterTrigger.h"

#include "core/EngineLog.h"
#include "records/world/Layers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/WorldConstants.h"

namespace VORN::Tarnox {

void AddCharacterTriggerBox(SceneObject& object, Vec3 center, Vec3 size) {
    object.SetLayer(Layers::CharacterTrigger.Value());
    object.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.IsTrigger = true;
        box.SetCenter(center);
        box.SetSize(size);
    });
}

void CharacterTrigger::MakeBoxCollider(Vec3 offset, Vec3 size) {
    AddCharacterTriggerBox(Owner(), offset, size);
}

void CharacterTrigger::OnCreate() {
    if (_colliderType != ColliderType::Custom) {
        Vec3 size = WorldConstants::CellSize;
        if (_colliderType == ColliderType::LowCell) {
            size.y /= 3;
        } else {
            EngineLog::Warning("CharacterTrigger " + Name() +
                               " is puttin a weird collider on itself because it has collider type default. Are you "
                               "SURE you want to do that??");
        }
        // The centre lies half the height up and half the depth forward, so the box rises and
        // extends from the origin; one 6 high and 10 deep is centred at (0, 3, 5).
        MakeBoxCollider({0, size.y / 2, size.z / 2}, size);
        return;
    }
    if (const int layer = Layers::CharacterTrigger.Value(); Owner().Layer() != layer) {
        EngineLog::Warning(fmt::format("Changing layer on Character Trigger from {0} to CharacterTrigger. GO Name: {1}",
                                       Owner().Layer(), Name()));
        Owner().SetLayer(layer);
    }
    if (!GetComponent<Collider>()) {
        EngineLog::Error("Missing collider on CharacterTrigger " + Name());
    }
}

void CharacterTrigger::OnDisable() {
    // Going through the normal exit path keeps the state check, so a runner who has already left
    // is not reported twice even though `_lastCollider` is still set.
    if (_forceComplete && _lastCollider) {
        OnTriggerExit(*_lastCollider);
    }
}

void CharacterTrigger::OnTriggerEnter(Collider& other) {
    const Ref<CharacterMotor> motor = other.GetComponent<CharacterMotor>();
    if (!motor) {
        return;
    }
    _lastCollider = &other;
    // With `_triggerOnce` set, a second entry is ignored until the object is enabled again;
    // without it, entries are reported in any state.
    if (DetectCollisions && (!_triggerOnce || _state == TriggerState::Ready)) {
        _state = TriggerState::Entered;
        OnCharacterEnter.Raise(motor);
    }
}

void CharacterTrigger::OnTriggerExit(Collider& other) {
    const Ref<CharacterMotor> motor = other.GetComponent<CharacterMotor>();
    if (motor && DetectCollisions && _state == TriggerState::Entered) {
        _state = _triggerOnce ? TriggerState::Exited : TriggerState::Ready;
        OnCharacterExit.Raise(motor);
    }
}

VORN_ENUM(CharacterTrigger::ColliderType, Default, LowCell, Custom);

VORN_REFLECT(CharacterTrigger, TriggerBase) {
    FIELDS(_colliderType, _triggerOnce, _forceComplete, DetectCollisions);
}

} // namespace VORN::Tarnox
