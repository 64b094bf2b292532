#pragma once

#include "foundation/singletons/SceneSingletonBase.h"
#include "foundation/singletons/TemplatePathAttribute.h"

namespace VORN {

/// A component that exists once, is made on first use and survives the unloading of scenes:
///
///     class Jukebox : public SceneSingleton<Jukebox> { ... };
///     VORN_REFLECT(Jukebox, SceneSingleton<Jukebox>) {}
///
/// In `OnDisable` and `OnDestroy`, ask `IsInstantiated()` first, so that shutting down makes no new one.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    /// Null, with an error logged, only when it cannot be made.
    static Ref<T> Instance() {
        if (!_instance) {
            Provide(_instance, TypeOf<T>(), []() -> SceneSingletonBase* { return T::Construct(); });
        }
        return static_cast<T*>(_instance.Get());
    }
    static bool IsInstantiated() { return _instance != nullptr; }

    /// Null when `T` is made as an empty object rather than from a template.
    static const TemplatePathAttribute* GetTemplatePathAttribute() {
        return TypeOf<T>().template FindInherited<TemplatePathAttribute>();
    }
    static bool HasTemplatePathAttribute() { return GetTemplatePathAttribute() != nullptr; }

    static Ref<T> InstantiateFromPath(std::string_view path) {
        const Ref<SceneObject> object = InstantiateSceneObjectFromPath(path);
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

    /// `T` may hide this to build its object another way.
    static Ref<T> Construct() { return SceneObject::Create(std::string(TypeOf<T>().Name))->template AddComponent<T>(); }

    /// Two components of one object are equal: they share the transform whose id is `ID()`.
    bool Equals(const Component* other) const {
        const T* same = dynamic_cast<const T*>(other);
        return same && same->ID() == ID();
    }
    size_t GetHashCode() const { return std::hash<int>()(ID()); }

    static void Describe(TypeBuilder<SceneSingleton>& type) { type.template Base<Component>().Abstract(); }

protected:
    /// An override must call this one.
    void OnCreate() override { BaseInitialization(_instance); }
    /// Null empties the place; throws while another live instance holds it.
    static void SetInstance(T* value) { SceneSingletonBase::SetInstance(_instance, value); }

private:
    static inline Slot _instance;
};

} // namespace VORN
