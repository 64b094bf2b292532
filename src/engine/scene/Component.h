#pragma once

#include "core/Routine.h"
#include "core/Time.h"
#include "engine/scene/SceneObject.h"

namespace VORN {

/// Names a running routine; 0 is none.
using RoutineId = uint64_t;

/// A behaviour on a scene object, which owns it. Override the callbacks that you need:
///
///   OnCreate   once, when the object is first active: inside `Instantiate`, `AddComponent` or `SetActive`.
///              All components of a tree are created before any of them is enabled.
///   OnEnable   each time it becomes both enabled and active; `OnDisable` undoes it.
///   Start      once, before its first `Update`.
///   Update, LateUpdate   each frame while enabled and active, in the order of enabling. Free unless overridden.
///   OnDestroy  once, if it was created.
///
/// An error that leaves a callback is logged and the frame goes on. Templates get no callbacks.
class Component : public Object {
public:
    ~Component() override;

    /// The object that it sits on. Valid from `OnCreate` on (and on a template), not in the constructor.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    /// Throws unless the object has a rectangle.
    RectTransform& GetRectTransform() const { return _owner->GetRectTransform(); }

    const std::string& Name() const final;
    void SetName(std::string name) final { _owner->SetName(std::move(name)); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    // The same look-ups as on the owner.
    template <class T>
    Ref<T> GetComponent() const {
        return _owner->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _owner->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _owner->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _owner->GetComponentsInChildren<T>(includeInactive);
    }

    /// Takes the routine's first step at once. It stops when its object is deactivated or this component is
    /// destroyed, but not when this component is disabled. On an inactive object it is refused with a warning.
    RoutineId StartRoutine(Routine routine);
    /// An ended or unknown one is harmless.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // While enabled and active only.
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, activated, deactivated or resized.
    virtual void OnChildrenChanged() {}
    /// The object's rectangle changed its size or pivot.
    virtual void OnRectChanged() {}
    /// The world placement or the layer changed; see `WatchTransform`. Only take note here: do not read or move
    /// transforms.
    virtual void OnTransformChanged() {}

    /// Asks for `OnTransformChanged`. It comes once, and again only after the world placement was read.
    void WatchTransform() { GetTransform()._watched = true; }

    void Dismantle() override;

private:
    VORN_REFLECTED;
    friend class SceneObject;
    friend class Transform;
    friend class RectTransform;
    friend class ComponentScheduler;

    // Private so that no override calls them: reaching these is how the scheduler learns that there is none.
    virtual void Update();
    virtual void LateUpdate();

    void Create();
    /// Calls `OnEnable` or `OnDisable` if the state asks for it.
    void Refresh();
    /// Keeps `_owner` readable for as long as this lives, for a task that outlives both.
    void KeepOwner(std::shared_ptr<SceneObject> owner);

    SceneObject* _owner = nullptr;
    bool _keepsOwner = false;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _hasRoutines = false;
    std::array<bool, 2> _ticks{true, true}; ///< For Update and LateUpdate: not yet known to be empty.
    std::array<int, 2> _tickSlots{-1, -1};
};

/// A copy of the object that `original` sits on; returns the copy's twin of `original`. See
/// `Instantiate(SceneObject*)`.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(T* original, Placement&&... placement) {
    if (!original)
        Detail::ThrowNullReference();
    const size_t index = original->Owner().IndexOf(*original);
    const Ref<SceneObject> copy = Instantiate(&original->Owner(), std::forward<Placement>(placement)...);
    return copy && index < copy->Components().size() ? dynamic_cast<T*>(copy->Components()[index].get()) : nullptr;
}

template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    return Instantiate(original.Get(), std::forward<Placement>(placement)...);
}

} // namespace VORN
