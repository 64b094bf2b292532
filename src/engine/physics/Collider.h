#pragma once

#include "core/Math.h"
#include "engine/physics/Broadphase.h"
#include "engine/scene/Component.h"

namespace VORN {

class Collider;

/// Implemented by components that want to hear when a collider on their own object starts or stops overlapping another,
/// of which at least one is a trigger. Both sides are told, once a frame after Update. A collider that is switched off
/// leaves without an exit, and enters anew when it is switched on.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    ~ITriggerListener() = default;
};

/// A solid or a trigger volume on its object's layer. It follows its transform: a move, or switching it on or off,
/// shows in the very next query.
class Collider : public Component {
public:
    bool IsTrigger = false; ///< A trigger stops nothing.

    /// The axis-aligned box around it in world space, enabled or not.
    Bounds WorldBounds() const;
    virtual Shape WorldShape() const = 0;

    /// In local space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { Reshape(_center, center); }

protected:
    template <class T>
    void Reshape(T& measure, T value) {
        measure = value;
        OnTransformChanged();
    }
    /// A shape at the collider's centre that is turned like its object.
    Shape Placed(Vec3 extents, float radius) const;
    Vec3 AbsoluteScale() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformChanged() override;

private:
    VORN_REFLECTED;
    friend class PhysicsWorld;

    Vec3 _center;
    /// Only colliders that seek overlaps cause trigger calls, so thousands of idle ones cost nothing. A character
    /// controller and every collider below one (a magnet, say) do so without being told.
    bool _seeksOverlaps = false;

    Broadphase::Entry _entry = nullptr;
    Shape _shape; ///< As of the last query.
    bool _inWorld = false;
    bool _stale = false;
};

class BoxCollider final : public Collider {
public:
    /// In local space.
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { Reshape(_size, size); }

    Shape WorldShape() const override;

private:
    VORN_REFLECTED;
    Vec3 _size{1};
};

class SphereCollider final : public Collider {
public:
    /// In local space; the largest scale of the three axes applies.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

    Shape WorldShape() const override;

private:
    VORN_REFLECTED;
    float _radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    /// From end to end; it acts as at least twice the radius.
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }

    Shape WorldShape() const override;

private:
    VORN_REFLECTED;
    float _radius = 0.5f;
    float _height = 2;
};

} // namespace VORN
