#pragma once

#include "core/FunctionRef.h"
#include "engine/scene/RectTransform.h"

#include <span>
#include <vector>

namespace VORN {

class Cloner;
class Component;
class Scene;

/// A named node of a scene or a template, with a transform and components. It lives until it, an ancestor or its scene
/// is destroyed. Look-ups take components and interfaces alike, and go in hierarchy order: self first, then depth
/// first.
class SceneObject final : public NamedObject {
public:
    /// An empty, active object; without a parent it is a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Transform* parent = nullptr);
    /// The same, with a rectangle.
    static Ref<SceneObject> CreateRect(std::string name, Transform* parent = nullptr);
    /// The root of a new template, for importers: it and whatever is created under it get no callbacks.
    static Ref<SceneObject> CreateTemplate(std::string name, bool withRect = false);

    Transform& GetTransform() const { return *_transform; }
    /// Throws unless the object has a rectangle.
    RectTransform& GetRectTransform() const;

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active; never for a template.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return !GetScene(); }
    /// Null for a template.
    Scene* GetScene() const;

    /// 0 to 31; see `LayerMask`.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// What game code tells it by, such as a ramp; empty for most.
    std::string_view Tag() const;
    /// Throws `std::length_error` past 255 different tags in the process.
    void SetTag(std::string_view tag);

    /// Its `OnCreate` and `OnEnable` run inside the call if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    /// `prepare` sets it up before any callback.
    template <class T>
    Ref<T> AddComponent(std::type_identity_t<FunctionRef<void(T&)>> prepare) {
        const auto component = std::make_shared<T>();
        Attach(component);
        prepare(*component);
        Wake(*component);
        return component.get();
    }
    Ref<Component> AddComponent(const Type& type);
    std::span<const std::shared_ptr<Component>> Components() const { return _components; }
    size_t IndexOf(const Component& component) const;

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(Reach::Self, &Cast<T>));
    }
    /// Itself, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(Search(Reach::Ancestors, &Cast<T>));
    }
    /// Itself, active or not, then its descendants.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(Descendants(includeInactive), &Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return Collect<T>(Reach::Ancestors);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(Descendants(includeInactive));
    }
    /// The same walk without allocating. `visit` must not change the hierarchy.
    template <class T, class F>
    void ForEachComponentInChildren(F&& visit, bool includeInactive = false) const {
        ForEach<T>(Descendants(includeInactive), visit);
    }
    /// The object, its transform or its first component that is a `type`, by its described type; empty when none is.
    RefBase GetByType(const Type& type);

    /// Calls the described method of that name on each component here that has one; having none is fine. A method
    /// with a parameter gets `argument`, which must be of its type.
    void SendMessage(std::string_view method, Object* argument = nullptr);
    /// The same for this object and its active descendants.
    void BroadcastMessage(std::string_view method, Object* argument = nullptr);

    /// Changes whenever any object is activated, deactivated, re-parented, reordered or put on another layer.
    static uint64_t HierarchyVersion();

    /// Makes a template's plain transform a rectangle. Only while it is built, before anything refers to the transform.
    void UseRect();

private:
    VORN_REFLECTED;
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class Transform;
    friend Ref<SceneObject> Instantiate(SceneObject*, Transform*, FunctionRef<void(SceneObject&)>);

    enum class Reach { Self, Ancestors, ActiveDescendants, AllDescendants };
    static Reach Descendants(bool all) { return all ? Reach::AllDescendants : Reach::ActiveDescendants; }

    template <class T>
    static void* Cast(Object& object) {
        return dynamic_cast<T*>(&object);
    }
    /// The first non-null answer of `match`, which is shown each transform and component in reach.
    void* Search(Reach reach, FunctionRef<void*(Object&)> match) const;
    void* Search(Reach reach, void* (*match)(Object&)) const {
        return Search(reach, FunctionRef<void*(Object&)>(match));
    }
    template <class T, class F>
    void ForEach(Reach reach, F&& visit) const {
        Search(reach, FunctionRef<void*(Object&)>([&](Object& object) -> void* {
                   if (T* found = dynamic_cast<T*>(&object))
                       visit(*found);
                   return nullptr;
               }));
    }
    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const {
        std::vector<Ref<T>> all;
        ForEach<T>(reach, [&](T& found) { all.emplace_back(&found); });
        return all;
    }

    static SceneObject& Make(std::string name, bool withRect);
    static void TouchHierarchy();
    SceneObject& CloneTree(Cloner& cloner, std::vector<std::pair<Object*, Object*>>& pairs);
    void Attach(std::shared_ptr<Component> component);
    std::shared_ptr<Component> Detach(Component& component);
    void Wake(Component& component);
    void Notify(void (Component::*callback)());
    void Deliver(Reach reach, std::string_view method, Object* argument);

    /// Re-links it without callbacks; a new root stays in the scene that it was in. `AnnounceMove` follows.
    void MoveUnder(Transform* parent);
    void AnnounceMove(Transform* previousParent);
    void SetRootOf(Scene* scene);
    /// Brings `ActiveInHierarchy` up to date here and below, with the callbacks that this entails.
    void RefreshActive();
    void MarkActive(bool active, std::vector<Component*>& affected);
    void CollectTree(std::vector<SceneObject*>& objects);
    void Dismantle() override;

    std::shared_ptr<SceneObject> _self; ///< Until it is destroyed.
    std::shared_ptr<Transform> _transform;
    std::vector<std::shared_ptr<Component>> _components;
    Scene* _scene = nullptr; ///< Set on the roots of scenes only.
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    uint8_t _tag = 0; ///< Into the process's few tags, which every object shares; 0 for none.
};

/// A copy of a template or a live object, named "...(Clone)", with the original's local placement under `parent` (or
/// as a root of the active scene). Described fields are copied, and references into the copied tree follow the copy.
/// `prepare` sees the copy in place before any callback.
Ref<SceneObject> Instantiate(SceneObject* original, Transform* parent, FunctionRef<void(SceneObject&)> prepare);
Ref<SceneObject> Instantiate(SceneObject* original, Transform* parent = nullptr);
/// At a place in the world.
Ref<SceneObject> Instantiate(SceneObject* original, Vec3 position, Quat rotation, Transform* parent = nullptr);

} // namespace VORN
