/*
 * Holds what the capsule touched during a move, both as the raw list of hits and as one sorted
 * impact record. Impacts can also be written in from outside through the three setters for frontal
 * contacts. Readers get views into this component and not copies, so they share its state with
 * whatever fills it.
 */
#pragma once

#include "engine/physics/CharacterController.h"
#include "runner/character/motor/ImpactFrameState.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

class CharacterMotor;
class CharacterMotorConfig;

/// Sorts the controller's contacts into an impact record. The motor clears it before each move and reads it after.
class CharacterCollision final : public Component {
public:
    // A reference to the live record: a caller that keeps it sees later clears and writes too.
    const ImpactFrameState& ImpactFrame() const { return _impactFrameState; }
    // The span views the vector itself, so it must not be used after hits are added or removed.
    std::span<const ControllerHit> Hits() const { return _hitsThisFrame; }
    void ClearImpactFrame();

    /// While off, the runner passes through everything solid.
    bool ColliderEnable() const { return _controller->DetectCollisions; }
    void SetColliderEnable(bool enable);
    void UpdateLayers();

    void SetFrontalImpact(Ref<EntityType> entityType, Ref<Block> block, Ref<IEntityProvider> entity);
    void SetLowerFrontalImpact(Ref<EntityType> entityType, float frontalTopEdgeY);
    void SetUpperFrontalImpact(Ref<EntityType> entityType, Ref<IEntityProvider> entity);

private:
    VORN_REFLECTED;
    struct Obstacle;

    void OnCreate() override;
    void HandleHit(const ControllerHit& hit);
    void ClassifySide(const ControllerHit& hit, const BoxCollider& box, const Obstacle& obstacle);
    void ClassifyFront(const ControllerHit& hit, const BoxCollider& box, const Obstacle& obstacle);
    bool CanGetOver(float edgeY) const;

    Ref<CharacterMotor> _motor;
    Ref<CharacterMotorConfig> _config;
    Ref<CharacterController> _controller;
    ImpactFrameState _impactFrameState;
    std::vector<ControllerHit> _hitsThisFrame;
};

} // namespace VORN::Tarnox
