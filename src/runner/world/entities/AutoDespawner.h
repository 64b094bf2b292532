#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// Returns every child of `parent` to its pool. One of no pool stays.
void DespawnChildren(Transform& parent);

/// Adopts pooled objects, and gives them all back when its condition is met.
class AutoDespawner : public Component {
public:
    int ElementsToDespawn() const { return GetTransform().ChildCount(); }
    /// It keeps its place in the world. Null is harmless.
    void Add(Transform* target);
    void Add(std::span<const Ref<Transform>> targets);
    virtual void DespawnAll();

protected:
    virtual bool ShouldDespawn() const = 0;

private:
    VORN_REFLECTED;

    void Update() override;

    bool _selfDestructWhenDone = true;
};

} // namespace VORN::Tarnox
