#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN {

/// On a SceneSingleton's type: make the instance from this template rather than as an empty object.
struct TemplatePathAttribute : Attribute {
    explicit TemplatePathAttribute(std::string path) : Path(std::move(path)) {}

    /// The template's asset id; folders before it are ignored.
    std::string Path;
};

/// The part of SceneSingleton that does not depend on the type.
class SceneSingletonBase : public Component {
public:
    /// The `HideFlags` of an object that belongs to no authored scene.
    static constexpr int HideAndDontSave = 61;
    static constexpr bool IsShuttingDown = false;

    /// A copy of the template; null, with an error logged, when there is none.
    static Ref<SceneObject> InstantiateSceneObjectFromPath(std::string_view path);

    int ID() const { return GetTransform().InstanceId(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsSavedInHierarchy() const;
    void SetIsSavedInHierarchy(bool saved);
    std::string ToString() const;

    /// Set as soon as its destruction is decided.
    bool IsDestroyed = false;

protected:
    using Slot = Ref<SceneSingletonBase>;

    /// Runs once, when the instance has taken its place. Override this rather than `OnCreate`.
    virtual void SubclassInitialize() {}
    /// An override must call this one.
    void OnDestroy() override;

    /// Fills an empty `slot`, from the type's template or else by `construct`. Null when that fails.
    static SceneSingletonBase* Provide(Slot& slot, const Type& type, FunctionRef<SceneSingletonBase*()> construct);
    void BaseInitialization(Slot& slot);

private:
    /// The newer replaces the older, unless only the older is part of an authored scene.
    void DestroyNewMeOrOldInstance(Slot& slot);

    bool _isInitialized = false;
};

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
    static Ref<T> Construct() { return SceneObject::Create(TypeOf<T>().Name)->template AddComponent<T>(); }

    static void Describe(TypeBuilder<SceneSingleton>& type) { type.template Base<Component>().Abstract(); }

protected:
    /// An override must call this one.
    void OnCreate() override { BaseInitialization(_instance); }

private:
    static inline Slot _instance;
};

/// Lists the singletons that took their place after they were created, such as by replacing another. Main thread only.
class SceneSingletonManager {
public:
    static SceneSingletonManager& Instance();
    /// Its object goes at the end of the frame.
    static void DestroySingleton(SceneSingletonBase& singletonToDestroy);

    void RegisterSingleton(SceneSingletonBase& singleton);
    void UnregisterSingleton(const SceneSingletonBase& singleton);
    void UnregisterAndDestroySingleton(SceneSingletonBase& singleton);
    void RemoveAnyNullOrMissing();

    /// The newest entry on that object, or of exactly that type.
    Ref<SceneSingletonBase> FindSingleton(const SceneObject* go);
    template <class T>
    Ref<T> FindSingleton() {
        return static_cast<T*>(FindLast([](SceneSingletonBase& entry) { return typeid(entry) == typeid(T); }));
    }
    bool HasSingleton(const SceneObject* go) { return FindSingleton(go) != nullptr; }
    template <class T>
    bool HasSingleton() {
        return FindSingleton<T>() != nullptr;
    }
    bool IsSingletonUniqueByType(const SceneSingletonBase& singleton);

    /// Derived types count too.
    template <class T = SceneSingletonBase>
    int GetSingletonCount() const {
        return static_cast<int>(std::ranges::count_if(
            _singletons, [](SceneSingletonBase* entry) { return dynamic_cast<T*>(entry) != nullptr; }));
    }

private:
    SceneSingletonBase* FindLast(FunctionRef<bool(SceneSingletonBase&)> matches);

    std::vector<Ref<SceneSingletonBase>> _singletons;
};

} // namespace VORN
