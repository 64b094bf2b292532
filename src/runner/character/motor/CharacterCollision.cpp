/*
 * Sorts the controller's hits into one impact state for the frame. HandleHit tests whether each
 * hit is low, sideways or frontal and looks up the obstacle's block and entity. Box colliders then
 * go to ClassifySide or ClassifyFront, which work out corners, low edges and overhangs. Flags add
 * up over the hits, while details such as the bottom block are replaced by a later hit, so
 * ClearImpactFrame has to run between frames.
 */
#include "runner/character/motor/CharacterCollision.h"

#include "engine/physics/Physics.h"
#include "foundation/utilities/RayCastHelper.h"
#include "records/world/Layers.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/ImpactFrameState.h"
#include "runner/world/chunks/Block.h"
#include "runner/world/chunks/BlockCollider.h"
#include "runner/world/chunks/BlockConfig.h"
#include "runner/world/entities/EntityType.h"
#include "runner/world/entities/IEntityProvider.h"

namespace VORN::Tarnox {

namespace {

// A contact is in front when its normal points back this much, and beside when it points sideways this much.
constexpr float FrontalImpactThreshold = -0.8f;
// With a unit normal, the front test admits about 37 degrees off straight back and this one 60
// degrees off straight sideways. A normal such as (0.55, 0, -0.83) passes both, and HandleHit then
// treats it as a side hit.
constexpr float SideImpactThreshold = 0.5f;

bool HasRoom(Vec3 origin, Vec3 direction) {
    constexpr float Reach = 2;
    return !RayCastHelper::Raycast(origin, direction, Reach, Layers::Environment.Mask());
}

Vec3 FarTopCorner(const BoxCollider& box) {
    return box.GetTransform().TransformPoint(box.Center() + box.Size() / 2.0f);
}

/// The height of a tilted box's top at that depth.
float TopFaceY(const BoxCollider& box, float z) {
    const Vec3 corner = FarTopCorner(box);
    const Vec3 slope = box.GetTransform().Forward();
    // From a corner at height 4 and depth 10, with a rise of 0.5 per unit, depth 6 gives 4 - 4 *
    // 0.5 = 2. An untilted box gives the corner's own height.
    return corner.y + (z - corner.z) * slope.y / slope.z;
}
} // namespace

/// What the world says about a collider. A bare one says nothing, and is a wall all the same.
struct CharacterCollision::Obstacle {
    explicit Obstacle(const Collider& collider) : Entity(collider.GetComponent<IEntityProvider>()) {
        if (const auto blockCollider = collider.GetComponent<BlockCollider>()) {
            Block = blockCollider->Block;
        }
        if (Entity) {
            Type = Entity->EntityType();
        }
    }

    bool HasCorner(CollisionDirectionForEntity side) const {
        // Without an entity both corners count; with one, only the sides whose bit is set.
        return !Entity || (static_cast<int>(Entity->CollisionDirections()) & static_cast<int>(side));
    }

    Ref<IEntityProvider> Entity;
    Ref<Tarnox::Block> Block;
    Ref<EntityType> Type;
};

void CharacterCollision::OnCreate() {
    _controller->OnHit.Add(this, &CharacterCollision::HandleHit);
}

void CharacterCollision::ClearImpactFrame() {
    _impactFrameState = {};
    _hitsThisFrame.clear();
}

void CharacterCollision::SetColliderEnable(bool enable) {
    _controller->DetectCollisions = enable;
    UpdateLayers();
}

void CharacterCollision::UpdateLayers() {
    const int layer = (ColliderEnable() ? Layers::Character : Layers::CharacterNoCollision).Value();
    if (Owner().Layer() != layer) {
        Owner().SetLayer(layer);
    }
}

void CharacterCollision::SetFrontalImpact(Ref<EntityType> entityType, Ref<Block> block, Ref<IEntityProvider> entity) {
    _impactFrameState.Frontal = true;
    _impactFrameState.FrontalBlock = block;
    _impactFrameState.FrontalEntity = entity;
    _impactFrameState.FrontalEntityType = entityType;
}

void CharacterCollision::SetLowerFrontalImpact(Ref<EntityType> entityType, float frontalTopEdgeY) {
    _impactFrameState.LowerFrontal = true;
    _impactFrameState.LowerFrontalTargetRootY = frontalTopEdgeY;
    _impactFrameState.LowerFrontalEntityType = entityType;
}

// Shares FrontalEntity and FrontalEntityType with a full frontal impact, but leaves Frontal and
// FrontalBlock as they are.
void CharacterCollision::SetUpperFrontalImpact(Ref<EntityType> entityType, Ref<IEntityProvider> entity) {
    _impactFrameState.UpperFrontal = true;
    _impactFrameState.FrontalEntity = entity;
    _impactFrameState.FrontalEntityType = entityType;
}

void CharacterCollision::HandleHit(const ControllerHit& hit) {
    _hitsThisFrame.push_back(hit);
    _impactFrameState.ImpactVelocity = _motor->Velocity;

    const float soleY = _motor->WorldBodyCenterPosition().y - _controller->Height() / 2;
    // With the body's centre at 1, height 2 and radius 0.5, the sole is at 0 and contacts below
    // 0.45 are low. A low hit can still be a side or frontal one as well.
    const bool low = hit.Point.y < soleY + 0.9f * _controller->Radius();
    const bool side = std::abs(hit.Normal.x) > SideImpactThreshold;
    const bool frontal = hit.Normal.z < FrontalImpactThreshold;
    if (!low && !side && !frontal) {
        return;
    }

    const Obstacle obstacle(*hit.Collider);
    if (low) {
        _impactFrameState.Bottom = true;
        _impactFrameState.BottomBlock = obstacle.Block;
        _impactFrameState.BottomEntityType = obstacle.Type;
    }
    // The classifiers measure a box's faces and edges, so another shape can count only as a bottom
    // contact.
    const Ref<BoxCollider> box = hit.Collider.As<BoxCollider>();
    if (box && side) {
        ClassifySide(hit, *box, obstacle);
    } else if (box && frontal) {
        ClassifyFront(hit, *box, obstacle);
    }
}

void CharacterCollision::ClassifySide(const ControllerHit& hit, const BoxCollider& box, const Obstacle& obstacle) {
    // The normal points away from the obstacle, so a positive x means it stands on the left.
    ImpactFrameState& impact = _impactFrameState;
    (hit.Normal.x > 0 ? impact.Left : impact.Right) = true;
    impact.SideBlock = obstacle.Block;
    impact.SideEntity = obstacle.Entity;
    impact.SideEntityType = obstacle.Type;
    impact.SideObstacle = &box.Owner();

    const Bounds bounds = box.WorldBounds();
    const float pace =
        InverseLerp(_config->InitialTargetSpeed, _config->FinalTargetSpeed, _motor->ForwardSpeedTarget());
    // With depths of 1 and 3, a pace of 0.5 gives 2, but a box of size 3 caps that at 1.5. On an
    // unscaled box the cap keeps the front and back regions from overlapping.
    const float cornerDepth = std::min(
        Lerp(_config->CornerImpactRegionDepthMin, _config->CornerImpactRegionDepthMax, pace), box.Size().z / 2);
    if (hit.Point.z < bounds.Min().z + cornerDepth) {
        impact.SideDepth = SideImpactDepth::FrontCorner;
    } else if (hit.Point.z > bounds.Max().z - cornerDepth) {
        impact.SideDepth = SideImpactDepth::BackCorner;
    }

    if (!obstacle.Block || obstacle.Block->ColliderType() != BlockColliderType::Ramp) {
        return;
    }
    // The capsule touches a tall side all along its height, so it is the slope above the contact that counts.
    const float edgeY = TopFaceY(box, hit.Point.z);
    const Vec3 feet = _motor->WorldPlacerPosition();
    const float height = _controller->Height();
    if (edgeY < feet.y + height * _config->LowerImpactHeightRatioThreshold &&
        HasRoom(feet + Axis::Up * height, Axis::Right * Sign(hit.Normal.x))) {
        impact.LowerSide = true;
        // Of several low sides in one frame the highest edge is kept.
        impact.SideImpactY = std::max(edgeY, impact.SideImpactY);
    }
}

void CharacterCollision::ClassifyFront(const ControllerHit& hit, const BoxCollider& box, const Obstacle& obstacle) {
    const float edgeY = FarTopCorner(box).y;
    const Bounds bounds = box.WorldBounds();
    const Bounds body = _controller->WorldBounds();
    const float overlapMiddle = (std::max(body.Min().y, bounds.Min().y) + std::min(body.Max().y, bounds.Max().y)) / 2;
    // For a body from 0 to 2, a box from 0 to 1 overlaps around 0.5 and gives 0.25; one hanging
    // from 1.5 up overlaps around 1.75 and gives 0.875.
    const float band = (overlapMiddle - body.Min().y) / body.Size().y; // 0 at the feet, 1 at the head.
    const bool lowerBand = band < _config->LowerImpactMaxHeight;

    // Overhangs are settled first. An edge the runner can get over makes a low impact, unless it
    // lies in the lower band while wall climbing is on; then it is a full frontal one.
    if (band > _config->UpperImpactMinHeight) {
        SetUpperFrontalImpact(obstacle.Type, obstacle.Entity);
    } else if (!(lowerBand && _config->WallClimbEnabled) && CanGetOver(edgeY)) {
        SetLowerFrontalImpact(obstacle.Type, edgeY);
        return;
    } else {
        SetFrontalImpact(obstacle.Type, obstacle.Block, obstacle.Entity);
        if (lowerBand) {
            _impactFrameState.LowerFrontalTargetRootY = edgeY;
        } else if (obstacle.Block && !obstacle.Block->Config()) {
            return;
        }
    }

    _impactFrameState.FrontalObstacle = &box.Owner();
    const float cornerWidth = _config->CornerImpactRegionWidth;
    // With a width of 0.3 and a box from -1 to 1, hits left of -0.7 or right of 0.7 are corner
    // hits, if the obstacle has that corner.
    if (hit.Point.x < bounds.Min().x + cornerWidth && obstacle.HasCorner(CollisionDirectionForEntity::Left)) {
        _impactFrameState.FrontalOffset = FrontalImpactOffset::LeftCorner;
    } else if (hit.Point.x > bounds.Max().x - cornerWidth && obstacle.HasCorner(CollisionDirectionForEntity::Right)) {
        _impactFrameState.FrontalOffset = FrontalImpactOffset::RightCorner;
    }
}

bool CharacterCollision::CanGetOver(float edgeY) const {
    const Vec3 feet = _motor->WorldPlacerPosition();
    const float reach = _config->LowerImpactHeightRatioThreshold * _controller->Height();
    // With height 2 and a ratio of 0.25 the reach is 0.5: from feet at 0, an edge at 0.4 is low
    // enough, and the way ahead must be clear at height 0.9.
    return edgeY <= feet.y + reach && HasRoom({feet.x, edgeY + reach, feet.z}, Axis::Forward);
}

VORN_REFLECT(CharacterCollision, Component) {
    FIELDS(_motor, _config, _controller);
}

} // namespace VORN::Tarnox
