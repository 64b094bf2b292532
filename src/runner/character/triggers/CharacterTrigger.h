#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

class CharacterMotor;
class ThemedAsset;

using CharacterTriggerEvent = EngineEvent<Ref<CharacterMotor>>;

/// Puts `object` on the layer of triggers for the runner, and gives it a trigger box.
void AddCharacterTriggerBox(SceneObject& object, Vec3 center, Vec3 size);

/// Tells a piece of the route that the runner is passing.
class TriggerBase : public Component {
public:
    CharacterTriggerEvent OnCharacterEnter;
    CharacterTriggerEvent OnCharacterExit;
};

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

/// A wall across the whole route, some way before its object. It reports entries only.
class ProximityTrigger final : public TriggerBase, public ITriggerListener {
public:
    static constexpr float kTriggerWidth = 400;
    static constexpr float kTriggerHeight = 420;
    static constexpr float kTriggerDepth = 1;

    static Vec3 GetBoxSize() { return {kTriggerWidth, kTriggerHeight, kTriggerDepth}; }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    float _distance = 40;
};

/// Inside a city's template: passes on the entries of the nearest trigger above the place where it is spawned.
class ThemedAssetCharacterTrigger final : public TriggerBase {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Attach();
    void Detach();
    void Relay(Ref<CharacterMotor> motor);

    Ref<ThemedAsset> _asset;
    Ref<TriggerBase> _trigger; ///< While spawned.
};

} // namespace VORN::Tarnox
