#pragma once

#include "runner/character/triggers/TriggerBase.h"

namespace VORN::Tarnox {

/// Puts `object` on the layer of triggers for the runner, and gives it a trigger box.
void AddCharacterTriggerBox(SceneObject& object, Vec3 center, Vec3 size);

/// A volume that reports the runner's entry and exit. Enabling it arms it again, so pooled pieces work every time.
class CharacterTrigger final : public TriggerBase, public ITriggerListener {
public:
    enum class ColliderType {
        Default,      ///< One cell.
        LowCell,      ///< The lowest third of one cell.
        Custom = 9999 ///< The object has a collider of its own.
    };
    enum class TriggerState { Ready, Entered, Exited };

    void MakeBoxCollider(Vec3 offset, Vec3 size);

    bool DetectCollisions = true;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnEnable() override { _state = TriggerState::Ready; }
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    ColliderType _colliderType = ColliderType::Custom;
    bool _triggerOnce = true;
    bool _forceComplete = false; ///< Report the exit when disabled with the runner inside.
    Ref<Collider> _lastCollider;
    TriggerState _state = TriggerState::Ready;
};

} // namespace VORN::Tarnox
