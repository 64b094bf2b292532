#pragma once

#include "engine/physics/CharacterController.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

class CharacterMotor;
class CharacterMotorConfig;

enum class FrontalImpactOffset { Middle, LeftCorner, RightCorner };
enum class SideImpactDepth { Middle, FrontCorner, BackCorner };

/// What the runner touched in one move: in front, beside and below.
struct ImpactFrameState {
    bool Side() const { return Left || Right; }

    Vec3 ImpactVelocity;

    bool Frontal = false;
    Ref<Block> FrontalBlock;
    Ref<IEntityProvider> FrontalEntity;
    Ref<EntityType> FrontalEntityType;
    Ref<SceneObject> FrontalObstacle; ///< Tells obstacles apart, entities or not.
    FrontalImpactOffset FrontalOffset = FrontalImpactOffset::Middle;

    bool LowerFrontal = false;         ///< An edge low enough to trip over.
    float LowerFrontalTargetRootY = 0; ///< The world height of that edge.
    Ref<EntityType> LowerFrontalEntityType;

    bool UpperFrontal = false;

    bool LowerSide = false; ///< The side of a ramp, low enough to step onto.
    bool Left = false;
    bool Right = false;
    float SideImpactY = 0;
    Ref<Block> SideBlock;
    Ref<IEntityProvider> SideEntity;
    Ref<EntityType> SideEntityType;
    Ref<SceneObject> SideObstacle;
    SideImpactDepth SideDepth = SideImpactDepth::Middle;

    bool Bottom = false;
    Ref<Block> BottomBlock;
    Ref<EntityType> BottomEntityType;
};

/// Sorts the controller's contacts into an impact record. The motor clears it before each move and reads it after.
class CharacterCollision final : public Component {
public:
    const ImpactFrameState& ImpactFrame() const { return _impactFrameState; }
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
