/*
 * Stores a world-space box per collider as a leaf of Bullet's dynamic tree, with the leaf's data
 * pointing back to the collider. A query builds a box around the whole motion and walks the tree,
 * which calls back for the leaves it meets. The node stack and result list live on between
 * queries, so their memory is reused.
 */
#include "engine/physics/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <glm/common.hpp>

namespace VORN {
namespace {

/// Covers the rounding to float far down the track.
constexpr double Margin = 0.02;
/// Room given to something that moves, so that it keeps its place in the tree for a few frames.
constexpr btScalar Slack = 4;

btVector3 ToBullet(const PreciseVec3& vector) {
    return {static_cast<btScalar>(vector.x), static_cast<btScalar>(vector.y), static_cast<btScalar>(vector.z)};
}

btDbvtVolume VolumeOf(const Shape& shape, const PreciseVec3& motion = PreciseVec3(0)) {
    const PreciseVec3 extents = shape.WorldExtents() + Margin;
    // The motion stretches the box on the side it heads for: a motion x of -3 lowers the minimum
    // by 3 and leaves the maximum alone.
    return btDbvtVolume::FromMM(ToBullet(shape.Center - extents + glm::min(motion, 0.0)),
                                ToBullet(shape.Center + extents + glm::max(motion, 0.0)));
}

} // namespace

struct Broadphase::Tree final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    btDbvt nodes;
    btNodeStack stack;
    std::vector<Collider*> found;
};

Broadphase::Broadphase() : _tree(std::make_unique<Tree>()) {}

Broadphase::~Broadphase() = default;

Broadphase::Entry Broadphase::Add(Collider& collider, const Shape& shape) {
    return _tree->nodes.insert(VolumeOf(shape), &collider);
}

void Broadphase::Move(Entry entry, const Shape& shape) {
    btDbvtVolume volume = VolumeOf(shape);
    // While the new box still lies inside the stored one, the tree stays as it is; otherwise the
    // leaf is put back with the slack added.
    _tree->nodes.update(entry, volume, Slack);
}

void Broadphase::Remove(Entry entry) {
    _tree->nodes.remove(entry);
}

const std::vector<Collider*>& Broadphase::Near(const Shape& shape, const PreciseVec3& motion) {
    _tree->found.clear();
    _tree->nodes.collideTVNoStackAlloc(_tree->nodes.m_root, VolumeOf(shape, motion), _tree->stack, *_tree);
    return _tree->found;
}

} // namespace VORN
