#pragma once

#include "engine/physics/Shape.h"

#include <memory>
#include <vector>

struct btDbvtNode;

namespace VORN {

class Collider;

/// A tree of the colliders' bounds that narrows a query down to the few that are near. Moving an entry and querying do
/// not allocate; adding does, so a pooled collider keeps its entry while it is switched off.
class Broadphase {
public:
    using Entry = btDbvtNode*;

    Broadphase();
    ~Broadphase();

    Entry Add(Collider& collider, const Shape& shape);
    void Move(Entry entry, const Shape& shape);
    void Remove(Entry entry);

    /// The colliders whose bounds the shape may touch during its motion. Good until the next call.
    const std::vector<Collider*>& Near(const Shape& shape, const PreciseVec3& motion);

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

} // namespace VORN
