#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace VORN {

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
    virtual bool IsSavedInHierarchy() const;
    virtual void SetIsSavedInHierarchy(bool saved);
    std::string ToString() const;
    /// The short name of its described type.
    std::string_view TypeName() const;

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
    /// Does nothing once initialised, or while initialising.
    void BaseInitialization(Slot& slot);
    /// Null empties the slot; another singleton than the live one in it throws; a new one is registered.
    static void SetInstance(Slot& slot, SceneSingletonBase* value);

private:
    void Initialization(Slot& slot);
    /// The newer replaces the older, unless only the older is part of an authored scene.
    void DestroyNewMeOrOldInstance(Slot& slot);

    bool _isInitialized = false;
    bool _isSingletonInitializing = false;
};

} // namespace VORN
