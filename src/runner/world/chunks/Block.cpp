#include "runner/world/chunks/Block.h"

#include "core/Reflect.h"
#include "engine/physics/Collider.h"
#include "records/world/Layers.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/entities/TarnoxEntity.h"

namespace VORN::Tarnox {

void Block::Initialize(Ref<Chunk> parent) {
    Parent = parent;
    SceneObject::Create("Collider", &GetTransform())->AddComponent<BlockCollider>()->Initialize(*this);
}

void BlockCollider::Initialize(Tarnox::Block& owner) {
    Block = &owner;
    SetName("Collider");
    GetTransform().SetParent(&owner.GetTransform(), false);
    GetTransform().SetLocalPosition({});
    Owner().SetLayer(Layers::Environment.Value());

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
    Owner().Tag = RampTag;
    GetTransform().SetLocalPosition({0, descends ? rise : 0, 0});
    GetTransform().SetLocalEulerAngles({std::atan2(descends ? rise : -rise, run) * Rad2Deg, 0, 0});

    const float thickness = Block->GenerateThinCollider() ? KThinColliderHeight : rise;
    const Vec3 extents{whole.Extents.x, thickness / 2, std::hypot(rise, run) / 2};
    return {{whole.Center.x, -extents.y, extents.z}, extents};
}

float BlockCollider::FrontalTopEdgeY() const {
    return GetTransform().TransformPoint(_boxCollider->Center() + _boxCollider->Size() / 2.0f).y;
}

Bounds BlockCollider::ComputeBoxBounds(Vec3 origin, Vector3i cellSpan) {
    return WorldConstants::GetBlockWorldBounds(origin, cellSpan);
}

Bounds BlockCollider::ComputeThinBoxBounds(Vec3 origin) const {
    const Bounds whole = ComputeBoxBounds(origin, Block->CellSize());
    return Bounds::FromMinMax({whole.Min().x, whole.Max().y - KThinColliderHeight, whole.Min().z}, whole.Max());
}

VORN_ENUM(BlockColliderType, Box, Ramp, ReverseRamp);

VORN_REFLECT(BlockConfig, DataAsset) {
    FIELDS(ColliderType, GenerateThinCollider, IsClimbable, UseBlockModel, ShouldClearOnRevive, _speedModifier,
           _changeLaneSpeedModifier);
}

VORN_REFLECT(BlockAssetType, ThemedAssetType) {
    FIELDS(Size, ColliderType, Config);
}

VORN_REFLECT(Block, Component) {
    FIELDS(_size, _visualVariant, _config, _assetType);
}

VORN_REFLECT(BlockCollider, Component) {}

} // namespace VORN::Tarnox
