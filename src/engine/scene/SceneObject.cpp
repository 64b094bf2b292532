/*
 * Keeps trees of named objects with components and decides when those components are called. A
 * move first changes links and scene silently, then works out the effective active state from the
 * top down and calls whatever it affects. Callbacks for a whole tree go through one shared stack
 * of gathered components. Copying builds the complete twin tree before any field is copied, and
 * wakes it last. Destruction switches the tree off, destroys its components, unlinks it and only
 * then gives up the memory.
 */
#include "engine/scene/SceneObject.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/FinishEachCopy.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <span>
#include <stdexcept>

namespace VORN {
namespace {

uint64_t hierarchyVersion = 0;

/// Every tag in use, the first none: a handful in the whole game, kept once for the thousands of objects. A tag is
/// written before any object holds its number, so readers need no lock.
struct Tags {
    std::mutex Adding;
    std::array<std::string, 256> Names;
    size_t Count = 1;

    static Tags& Instance() {
        static Tags tags;
        return tags;
    }

    uint8_t NumberOf(std::string_view tag) {
        if (tag.empty())
            return 0;
        // Held over both the search and the insertion, so two threads adding the same new tag get
        // one number.
        const std::scoped_lock lock(Adding);
        const auto used = std::span(Names).first(Count);
        if (const auto found = std::ranges::find(used, tag); found != used.end())
            return static_cast<uint8_t>(found - used.begin());
        // Slot 0 stands for no tag and Count starts at 1, so 255 tags fit and the highest number,
        // 255, still fits a uint8_t.
        if (Count == Names.size())
            throw std::length_error(Format("No room for the tag {0}: {1} are in use.", tag, Count - 1));
        Names[Count] = tag;
        return static_cast<uint8_t>(Count++);
    }
};

/// The components that a walk must call, gathered first because callbacks change the hierarchy. All walks share one
/// stack, nested ones on top, so switching a pooled object allocates nothing.
class CallList {
public:
    CallList() : _first(Stack().size()) {}
    // Cuts the stack back to where this walk began, so lists must end in the reverse order of
    // their creation, as locals do.
    ~CallList() { Stack().resize(_first); }

    static std::vector<Component*>& Stack() {
        static std::vector<Component*> stack;
        return stack;
    }

    template <class F>
    void ForEach(F call) const {
        // The end is read once, so entries that a nested walk puts on top are not called here.
        // Access goes by index because such a walk may make the vector move its storage.
        for (size_t i = _first, end = Stack().size(); i < end; ++i)
            call(*Stack()[i]);
    }

private:
    size_t _first;
};

} // namespace

SceneObject& SceneObject::Make(std::string name, bool withRect) {
    const auto object = std::make_shared<SceneObject>();
    // The object owns itself through this pointer, so it lives without any other owner until
    // Dismantle moves the pointer out.
    object->_self = object;
    object->SetName(std::move(name));
    object->_transform = withRect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
    object->_transform->_owner = object.get();
    return *object;
}

// It skips MoveUnder and AnnounceMove, so the object gets no scene and stays inactive in the
// hierarchy even though its own flag is on.
Ref<SceneObject> SceneObject::CreateTemplate(std::string name, bool withRect) {
    return &Make(std::move(name), withRect);
}

Ref<SceneObject> SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Make(std::move(name), false);
    object._layer = parent ? parent->_owner->_layer : 0;
    object.MoveUnder(parent);
    object.AnnounceMove(nullptr);
    return &object;
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Transform* parent) {
    const Ref<SceneObject> object = Create(std::move(name), parent);
    object->UseRect();
    return object;
}

void SceneObject::UseRect() {
    if (_transform->_isRect)
        return;
    // `plain` keeps the old transform alive until its links and placement have been taken over.
    const std::shared_ptr<Transform> plain = std::exchange(_transform, std::make_shared<RectTransform>());
    _transform->_owner = this;
    _transform->_parent = plain->_parent;
    _transform->_children = plain->_children;
    // Replaced in its slot rather than removed and added, which keeps the order among siblings.
    if (plain->_parent)
        std::ranges::replace(plain->_parent->_children, plain.get(), _transform.get());
    for (Transform* child : _transform->_children) {
        child->Invalidate();
        child->_parent = _transform.get();
    }
    _transform->SetLocal(plain->_localPosition, plain->_localRotation, plain->_localScale);
}

RectTransform& SceneObject::GetRectTransform() const {
    if (RectTransform* rect = _transform->AsRect())
        return *rect;
    throw NullReferenceException("The object '" + Name() + "' has no rectangle.");
}

Scene* SceneObject::GetScene() const {
    // Only a root carries the scene pointer, so the look-up climbs to the top. Moving a subtree
    // therefore needs no update of the objects below.
    return _transform->Root()._owner->_scene;
}

uint64_t SceneObject::HierarchyVersion() {
    return hierarchyVersion;
}

void SceneObject::TouchHierarchy() {
    ++hierarchyVersion;
}

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer)
        return;
    TouchHierarchy();
    if (_transform->_watched)
        Notify(&Component::OnTransformChanged);
}

std::string_view SceneObject::Tag() const {
    return Tags::Instance().Names[_tag];
}

void SceneObject::SetTag(std::string_view tag) {
    _tag = Tags::Instance().NumberOf(tag);
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : _transform->_children)
        child->_owner->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    // Under an inactive parent this finds the effective state unchanged and calls nothing; the new
    // flag counts once the parent is switched on.
    RefreshActive();
    if (_transform->_parent)
        _transform->_parent->_owner->Notify(&Component::OnChildrenChanged);
}

void SceneObject::RefreshActive() {
    const Transform* parent = _transform->_parent;
    // A root needs a scene to be active, which is what keeps templates asleep. The dismantling
    // flag forces false, and Dismantle relies on that to switch its tree off.
    const bool active = _activeSelf && !_dismantling && (parent ? parent->_owner->_activeInHierarchy : !!_scene);
    if (active == _activeInHierarchy)
        return;
    TouchHierarchy();

    // The flags of the whole subtree are set before the first callback, so a component that asks
    // about a neighbour sees the new state. Then two passes follow: all are created, or have their
    // routines stopped, before the first is refreshed.
    const CallList affected;
    MarkActive(active, CallList::Stack());
    affected.ForEach([&](Component& component) { active ? component.Create() : component.StopAllRoutines(); });
    affected.ForEach([](Component& component) { component.Refresh(); });
}

void SceneObject::MarkActive(bool active, std::vector<Component*>& affected) {
    _activeInHierarchy = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (Transform* child : _transform->_children) {
        // A child that is switched off itself is inactive before and after, and so is all below
        // it, so the branch is left out.
        if (child->_owner->_activeSelf)
            child->_owner->MarkActive(active, affected);
    }
}

// The object sits in at most one scene's list. Setting the same scene again moves it to the end of
// that list.
void SceneObject::SetRootOf(Scene* scene) {
    if (_scene)
        std::erase(_scene->_roots, this);
    _scene = scene;
    if (_scene)
        _scene->_roots.push_back(this);
}

void SceneObject::MoveUnder(Transform* parent) {
    // Asked before the relink, while the climb still leads to the old root. A child taken out of
    // its parent thus stays in its scene, and an object that had none goes to the active one.
    Scene* current = GetScene();
    SetRootOf(parent ? nullptr : current ? current : &Scene::Active());
    _transform->Relink(parent);
    TouchHierarchy();
}

void SceneObject::AnnounceMove(Transform* previousParent) {
    const bool wasActive = _activeInHierarchy;
    // If the effective state changes, this makes the calls. The walk below is for a tree that was
    // active before and still is, for which RefreshActive does nothing.
    RefreshActive();
    if (wasActive && _activeInHierarchy) {
        const CallList moved;
        // The flags are already true here; the call serves only to gather the components of the
        // active part of the tree.
        MarkActive(true, CallList::Stack());
        moved.ForEach([](Component& component) {
            if (component._running)
                Guarded([&] { component.OnParentChanged(); });
        });
    }
    for (Transform* parent : {previousParent, _transform->_parent}) {
        if (parent)
            parent->_owner->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::Notify(void (Component::*callback)()) {
    // By index and with the size read anew each time, since a callback may add components to this
    // object.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_running)
            Guarded([&] { (*_components[i].*callback)(); });
    }
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->_owner = this;
    _components.push_back(std::move(component));
}

std::shared_ptr<Component> SceneObject::Detach(Component& component) {
    // The component must belong to this object: for a stranger IndexOf gives the number of
    // components, and the iterator would be the end.
    const auto entry = _components.begin() + IndexOf(component);
    std::shared_ptr<Component> detached = std::move(*entry);
    _components.erase(entry);
    return detached;
}

void SceneObject::Wake(Component& component) {
    component.Create();
    component.Refresh();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    const auto component = std::dynamic_pointer_cast<Component>(Cloner::Create(type));
    // Checked before anything is attached, so a wrong type leaves the object as it was.
    if (!component)
        throw ArgumentException(type.DisplayName() + " is not a component.");
    Attach(component);
    Wake(*component);
    return component;
}

size_t SceneObject::IndexOf(const Component& component) const {
    return std::ranges::find(_components, &component, &std::shared_ptr<Component>::get) - _components.begin();
}

// A null answer from `match` means go on. ForEach uses this to see everything in reach, by
// returning null each time.
void* SceneObject::Search(Reach reach, FunctionRef<void*(Object&)> match) const {
    if (void* found = match(*_transform))
        return found;
    for (size_t i = 0; i < _components.size(); ++i) {
        if (void* found = match(*_components[i]))
            return found;
    }
    if (reach == Reach::Self)
        return nullptr;
    if (reach == Reach::Ancestors)
        return _transform->_parent ? _transform->_parent->_owner->Search(reach, match) : nullptr;

    for (size_t i = 0; i < _transform->_children.size(); ++i) {
        const SceneObject& child = *_transform->_children[i]->_owner;
        // Only children are tested for their own flag, so the object where the search starts is
        // looked at even when it is inactive.
        if (!child._activeSelf && reach == Reach::ActiveDescendants)
            continue;
        if (void* found = child.Search(reach, match))
            return found;
    }
    return nullptr;
}

RefBase SceneObject::GetByType(const Type& type) {
    RefBase found;
    const auto match = [&](Object& object) {
        const Instance instance = object.Reflected();
        // Each try overwrites the last, and the search stops at the first address that is not
        // null, so `found` then holds the match.
        found = {instance.ValueType->Upcast(instance.Address, type), &object};
        return found.Address();
    };
    if (!match(*this))
        Search(Reach::Self, FunctionRef<void*(Object&)>(match));
    return found;
}

void SceneObject::SendMessage(std::string_view method, Object* argument) {
    Deliver(Reach::Self, method, argument);
}

void SceneObject::BroadcastMessage(std::string_view method, Object* argument) {
    Deliver(Reach::ActiveDescendants, method, argument);
}

void SceneObject::Deliver(Reach reach, std::string_view name, Object* argument) {
    const CallList receivers;
    ForEach<Component>(reach, [](Component& component) { CallList::Stack().push_back(&component); });
    receivers.ForEach([&](Component& component) {
        const Instance receiver = component.Reflected();
        const Method* method = receiver.ValueType->FindMethod(name);
        // An earlier receiver may have destroyed this one since the list was gathered.
        if (!method || !component.IsAlive())
            return;
        Guarded([&] {
            RefBase value;
            if (method->Parameter && method->Parameter->Kind != TypeKind::Ref)
                throw ArgumentException("The message " + std::string(name) + " can only carry an object.");
            // Without an argument a method with a parameter is still called, and gets an empty
            // reference.
            if (method->Parameter && argument) {
                const Instance given = argument->Reflected();
                // The address is converted to the parameter's own type, since a base may lie at
                // another address within the object.
                value = {given.ValueType->Upcast(given.Address, *method->Parameter->Element), argument};
            }
            method->Invoke(receiver.Address, &value);
        });
    });
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (Transform* child : _transform->_children)
        child->_owner->CollectTree(objects);
}

// Reached through DestroyImmediate, which has already set the dismantling flag; without it
// RefreshActive would leave the tree active.
void SceneObject::Dismantle() {
    RefreshActive(); // Everything is disabled first, and may still move children out of the tree.

    std::vector<SceneObject*> tree;
    CollectTree(tree);
    // The whole tree is marked before the first component goes, so a farewell callback that
    // destroys a child finds nothing left to start.
    for (SceneObject* object : tree)
        object->_dismantling = true;
    for (SceneObject* object : tree) {
        for (size_t i = 0; i < object->_components.size(); ++i)
            DestroyImmediate(object->_components[i].get());
    }

    // Remembered before the relink clears it, and told at the end, when the object is no longer
    // among its children.
    Transform* parent = _transform->_parent;
    SetRootOf(nullptr);
    _transform->Relink(nullptr);
    for (SceneObject* object : tree) {
        for (const auto& component : object->_components)
            component->EndLifetime();
        object->_transform->EndLifetime();
        object->EndLifetime();
        // A task may keep one of them; it must not find its way to the others.
        object->_transform->_parent = nullptr;
        object->_transform->_children.clear();
        for (auto& component : std::exchange(object->_components, {})) {
            component->KeepOwner(object->_self);
            Bury(std::move(component));
        }
        // This ends the object's ownership of itself. The burial keeps the memory until the flush,
        // as this very method is still running on it.
        Bury(std::move(object->_self));
    }
    if (parent)
        parent->_owner->Notify(&Component::OnChildrenChanged);
}

// Makes objects, transforms and components without copying their described fields, and notes each
// original with its copy. Components are attached in the original's order, so the same index finds
// the counterpart on both sides.
SceneObject& SceneObject::CloneTree(Cloner& cloner, std::vector<std::pair<Object*, Object*>>& pairs) {
    SceneObject& twin = Make(Name(), _transform->_isRect);
    const auto pair = [&](Object& original, Object& copy) {
        cloner.Pair(original, copy);
        pairs.emplace_back(&original, &copy);
    };
    pair(*this, twin);
    pair(*_transform, *twin._transform);
    for (const auto& component : _components) {
        twin.Attach(std::static_pointer_cast<Component>(Cloner::CreateLike(*component)));
        pair(*component, *twin._components.back());
    }
    // Inactive children are copied too, and linked in turn, which keeps their order.
    for (Transform* child : _transform->_children)
        child->_owner->CloneTree(cloner, pairs)._transform->Relink(twin._transform.get());
    return twin;
}

Ref<SceneObject> Instantiate(SceneObject* original, Transform* parent, FunctionRef<void(SceneObject&)> prepare) {
    if (!original)
        throw NullReferenceException("The object to instantiate is missing.");

    Cloner cloner;
    std::vector<std::pair<Object*, Object*>> pairs;
    const Ref<SceneObject> copy = &original->CloneTree(cloner, pairs);
    // Waits until the whole tree is paired, since a field may refer to something further on. If
    // the root refers to a component of its last child, that pair must be known for the reference
    // to follow the copy.
    for (const auto& [from, to] : pairs)
        cloner.CopyFields(*from, *to);
    copy->SetName(original->Name() + "(Clone)");
    copy->MoveUnder(parent);
    // The copy is not active yet, so what is made under it here gets its callbacks with the rest of the copy.
    if (original->IsTemplate()) {
        for (size_t i = 0; i < original->_components.size(); ++i) {
            Component& component = *original->_components[i];
            if (const auto* finish = component.Reflected().ValueType->FindInherited<FinishEachCopy>())
                finish->Finish(component, *copy->_components[i]);
        }
    }
    // The copied fields were written without a layout, and the rectangle is not a described field,
    // so it is worked out here. The walk takes parents before children, so each child measures a
    // finished parent.
    copy->ForEachComponentInChildren<RectTransform>([](RectTransform& rect) { rect.OnFieldsChanged(); }, true);
    prepare(*copy);
    copy->AnnounceMove(nullptr);
    return copy;
}

Ref<SceneObject> Instantiate(SceneObject* original, Transform* parent) {
    return Instantiate(original, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(SceneObject* original, Vec3 position, Quat rotation, Transform* parent) {
    // Placed within `prepare`, after the parent is linked and before the first callback, so
    // OnCreate already sees the final place.
    return Instantiate(original, parent, [&](SceneObject& copy) {
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(rotation);
    });
}

VORN_REFLECT(SceneObject, Object) {
    // The effective active state is left out because it depends on where the object hangs;
    // AnnounceMove works it out for a copy.
    FIELDS(_activeSelf, _layer, _tag);
    METHOD(SetActive);
}

} // namespace VORN
