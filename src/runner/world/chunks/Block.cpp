#include "runner/world/chunks/Block.h"

#include "core/Reflect.h"
#include "runner/world/chunks/BlockCollider.h"

namespace VORN::Tarnox {

void Block::Initialize(Ref<Chunk> parent) {
    Parent = parent;
    // The copy of a chunk whose blocks already stood brings their colliders along.
    if (GetComponentInChildren<BlockCollider>(true)) {
        return;
    }
    SceneObject::Create("Collider", &GetTransform())->AddComponent<BlockCollider>()->Initialize(*this);
}

VORN_REFLECT(Block, Component) {
    FIELDS(_size, _visualVariant, _config, _assetType);
}

} // namespace VORN::Tarnox
