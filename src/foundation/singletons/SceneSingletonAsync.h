#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

// Singletons of which the first one stays. For one that is made on first use as a component, see SceneSingleton.h.

namespace VORN {

/// A component that claims its place when it is created, and is never made on demand. A later one removes itself.
template <class T>
class SceneSingletonAsync : public Component {
public:
    /// Null until there is one.
    static Ref<T> Instance() { return _instance; }

    static void Describe(TypeBuilder<SceneSingletonAsync>& type) { type.template Base<Component>().Abstract(); }

protected:
    /// An override must call this one.
    void OnCreate() override {
        if (_instance) {
            Destroy(this);
            return;
        }
        _instance = static_cast<T*>(this);
        KeepAcrossScenes(GetTransform().Root().Owner());
    }

private:
    static inline Ref<T> _instance;
};

} // namespace VORN
