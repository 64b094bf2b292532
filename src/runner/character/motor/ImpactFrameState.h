#pragma once

#include "runner/world/chunks/Block.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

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

} // namespace VORN::Tarnox
