/*
 * Keeps a tree of local placements and turns them into world placements on demand. A local setter
 * stores its value and calls Invalidate, which marks the object and its descendants stale; the
 * next read of the matrix runs Recompute, which brings the parent up to date first. World setters
 * convert into the parent's space and then go through the local setters. Re-parenting goes through
 * the owner, so world values to be kept must be read before the move and set again after it.
 */
#include "engine/scene/Transform.h"

#include "core/Reflect.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace VORN {
namespace {

// Works axis by axis, so a flat axis gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1)
// gives (3, 0, 5).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

} // namespace

const std::string& Transform::Name() const {
    return _owner->Name();
}

void Transform::SetName(std::string name) {
    _owner->SetName(std::move(name));
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition)
        return;
    _localPosition = position;
    // Comes before Invalidate, which can notify components at once, so they find the rectangle's
    // own update done.
    if (_isRect)
        OnMoved();
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        Invalidate();
}

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Transform::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only while quaternions have unit length; normalizing keeps
    // rounding errors from building up in the stored value.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undone level by level: exact far from the origin, and defined where an inverse matrix is not.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Takes off position, rotation and scale in that order, the reverse of how they are applied.
    // With position (10, 0, 0), no rotation and scale 2, (14, 0, 0) becomes (2, 0, 0).
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

const Mat4& Transform::Recompute() const {
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    // Asking the parent recomputes any stale ancestor first, so an object is never fresh below a
    // stale one. Invalidate relies on that.
    if (_parent)
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
    _stale = false;
    ++_version;
    return _localToWorld;
}

void Transform::Invalidate() {
    // If this one is stale, its descendants are too, so the walk can end here. It also means that
    // several changes between two reads notify a watcher once.
    if (std::exchange(_stale, true))
        return;
    if (_watched)
        _owner->Notify(&Component::OnTransformChanged);
    for (Transform* child : _children)
        child->Invalidate();
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        // For "Root/Root_jnt" this compares "Root" and hands "Root_jnt" to the child. Names may
        // repeat: if the first match lacks the rest of the path, the search goes on with its later
        // siblings.
        if (child->Name() != path.substr(0, slash))
            continue;
        if (const Ref<Transform> found = slash == path.npos ? Ref(child) : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::Relink(Transform* parent) {
    if (_parent) {
        // From the back: pools take what they added last.
        auto& siblings = _parent->_children;
        // The base of a reverse iterator lies one past its element, hence the step before it. The
        // object must be in the list.
        siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    }
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);
    // Needed even if the new parent is already stale, since its descendants must then be stale as
    // well.
    Invalidate();
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == _parent || _owner->_dismantling)
        return;
    // IsChildOf is also true for the object itself, so this rules out both loops and
    // self-parenting. It throws before anything has moved.
    if (parent && (parent->IsChildOf(this) || parent->_owner->_dismantling))
        throw InvalidOperationException("'" + Name() + "' cannot become a child of '" + parent->Name() + "'.");

    Transform* previous = _parent;
    if (keepWorldPlacement) {
        const Vec3 position = Position(), scale = LossyScale();
        const Quat rotation = Rotation();
        _owner->MoveUnder(parent);
        OnParentLayoutChanged();
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of 3 becomes a local 2.
        SetLocalScale(parent ? DivideOrZero(scale, parent->LossyScale()) : scale);
    } else {
        _owner->MoveUnder(parent);
        OnParentLayoutChanged();
    }
    _owner->AnnounceMove(previous);
}

int Transform::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (siblings[index] == this)
        return;
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C, then gives
    // B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    _parent->_owner->Notify(&Component::OnChildrenChanged);
    SceneObject::TouchHierarchy();
}

RectTransform* Transform::AsRect() {
    return _isRect ? static_cast<RectTransform*>(this) : nullptr;
}

void Transform::Dismantle() {
    DestroyImmediate(_owner);
}

VORN_REFLECT(Transform, Object) {
    FIELDS(_localPosition, _localRotation, _localScale);
    METHODS(SetLocalPosition, SetLocalScale, SetLocalEulerAngles, SetAsFirstSibling, SetAsLastSibling);
}

} // namespace VORN
