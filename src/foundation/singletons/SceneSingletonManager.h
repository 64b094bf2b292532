#pragma once

#include <algorithm>
#include <vector>

#include "foundation/singletons/SceneSingletonBase.h"

namespace VORN {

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
