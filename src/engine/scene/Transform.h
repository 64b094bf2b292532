#pragma once

#include "core/Math.h"
#include "engine/scene/Object.h"

#include <span>
#include <string_view>
#include <vector>

namespace VORN {

class SceneObject;

/// Where a scene object is, and its place in the hierarchy. Every object has exactly one, for its whole life.
/// World values are worked out when asked for and cached, so moving a large tree that nobody looks at is cheap.
class Transform : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    const std::string& Name() const final;
    void SetName(std::string name) final;

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales above; exact unless a scaled ancestor has a rotated child.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetRotation(LookRotation(target - Position(), up)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const { return _stale ? Recompute() : _localToWorld; }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world placement has changed: compare it to skip work.
    uint32_t Version() const {
        LocalToWorld();
        return _version;
    }

    /// Null for a root.
    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Copy it before a loop that re-parents or destroys at once.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Transform& GetChild(int index) const { return *_children.at(index); }
    /// A descendant by a path of names such as "Root/Root_jnt", or null.
    Ref<Transform> Find(std::string_view path) const;
    /// Also true for itself.
    bool IsChildOf(const Transform* ancestor) const;

    /// Makes it the last child of `parent`, or a root. By default a plain object keeps its place in the world and a
    /// rectangle keeps its local placement.
    void SetParent(Transform* parent) { SetParent(parent, !_isRect); }
    void SetParent(Transform* parent, bool keepWorldPlacement);
    int SiblingIndex() const;
    /// Clamped to the siblings that exist.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// Null unless this is a `RectTransform`.
    class RectTransform* AsRect();

    void OnFieldsChanged() override { Invalidate(); }

protected:
    /// The local position was set directly.
    virtual void OnMoved() {}
    /// The parent, or the parent's rectangle, has changed.
    virtual void OnParentLayoutChanged() {}
    void Dismantle() override;
    void Invalidate();

    Vec3 _localPosition;
    bool _isRect = false;

private:
    VORN_REFLECTED;
    friend class Component;
    friend class RectTransform;
    friend class SceneObject;

    const Mat4& Recompute() const;
    /// Changes the links alone, telling nobody.
    void Relink(Transform* parent);

    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable uint32_t _version = 0;
    mutable bool _stale = true; ///< If set, it is set on all descendants too.
    bool _watched = false;
    SceneObject* _owner = nullptr;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace VORN
