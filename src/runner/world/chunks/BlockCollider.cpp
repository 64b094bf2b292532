/*
 * Turns a block's cell size and config into a single box collider on a child object. Initialize
 * picks one of three shapes: a tilted box for ramps, the top cell for thin blocks, or the whole
 * block. It has to run before the height queries, which read the box it makes.
 */
#include "runner/world/chunks/BlockCollider.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "records/world/Layers.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/entities/EntityChildCollider.h"

namespace VORN::Tarnox {

void BlockCollider::Initialize(Tarnox::Block& owner) {
    // Set first, because the shape helpers below read the block through it.
    Block = &owner;
    SetName("Collider");
    GetTransform().SetParent(&owner.GetTransform(), false);
    GetTransform().SetLocalPosition({});
    Owner().SetLayer(Layers::Environment.Value());

    // A ramp is tested for first, since LayOnSlope deals with thinness itself. It also moves and
    // tilts this object, so the position has to be cleared before this step.
    const Bounds box = owner.ColliderType() != BlockColliderType::Box ? LayOnSlope()
                       : owner.GenerateThinCollider()                 ? ComputeThinBoxBounds({})
                                                                      : ComputeBoxBounds({}, owner.CellSize());
    Owner().AddComponent<EntityChildCollider>();
    _boxCollider = Owner().AddComponent<BoxCollider>();
    _boxCollider->SetCenter(box.Center);
    _boxCollider->SetSize(box.Size());
}

Bounds BlockCollider::LayOnSlope() {
    const Bounds whole = ComputeBoxBounds({}, Block->CellSize());
    const float rise = whole.Size().y;
    const float run = whole.Size().z;
    const bool descends = Block->ColliderType() == BlockColliderType::ReverseRamp;
    Owner().SetTag(RampTag);
    GetTransform().SetLocalPosition({0, descends ? rise : 0, 0});
    // A block 1 cell high and 4 deep rises 14 over 45, which gives a pitch of about -17.3 degrees;
    // a reverse ramp starts at the top and gets +17.3.
    GetTransform().SetLocalEulerAngles({std::atan2(descends ? rise : -rise, run) * Rad2Deg, 0, 0});

    const float thickness = Block->GenerateThinCollider() ? KThinColliderHeight : rise;
    const Vec3 extents{whole.Extents.x, thickness / 2, std::hypot(rise, run) / 2};
    // The box's top face lies at local y = 0, on the slope itself, and its length is the
    // hypotenuse, about 47.1 for that block.
    return {{whole.Center.x, -extents.y, extents.z}, extents};
}

float BlockCollider::FrontalTopEdgeY() const {
    // The box's largest local corner, taken to world space. On an upright, unscaled block, a ramp
    // gives the floor plus its rise, a reverse ramp the floor.
    return GetTransform().TransformPoint(_boxCollider->Center() + _boxCollider->Size() / 2.0f).y;
}

Bounds BlockCollider::ComputeBoxBounds(Vec3 origin, Vector3i cellSpan) {
    return WorldConstants::GetBlockWorldBounds(origin, cellSpan);
}

Bounds BlockCollider::ComputeThinBoxBounds(Vec3 origin) const {
    const Bounds whole = ComputeBoxBounds(origin, Block->CellSize());
    // A block 3 cells high spans 0 to 42, so only 28 to 42 is solid; one of a single cell keeps
    // its whole box.
    return Bounds::FromMinMax({whole.Min().x, whole.Max().y - KThinColliderHeight, whole.Min().z}, whole.Max());
}

VORN_REFLECT(BlockCollider, Component) {}

} // namespace VORN::Tarnox
