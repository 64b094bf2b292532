#pragma once

#include "core/Reflect.h"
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

/// Keeps its object across scenes; a later copy destroys its own object.
class SingletonInScenes final : public Component {
private:
    void OnCreate() override;

    static inline Ref<SingletonInScenes> _instance;
};

namespace Singletons {

/// Like SceneSingletonAsync, for the service libraries: only the one that stays is initialised.
template <class T>
class SceneSingleton : public SceneSingletonAsync<T> {
public:
    static void Describe(TypeBuilder<SceneSingleton>& type) { type.template Base<SceneSingletonAsync<T>>(); }

protected:
    virtual void Initialize() = 0;

    void OnCreate() override {
        SceneSingletonAsync<T>::OnCreate();
        if (this->Instance().Get() == this) {
            Initialize();
        }
    }
};

/// A plain object that is made on first use and never destroyed. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!_instance) {
            // Stored first, because Initialize may ask for it.
            _instance = new T;
            static_cast<Singleton*>(_instance)->Initialize();
        }
        return *_instance;
    }

protected:
    virtual void Initialize() = 0;

private:
    static inline T* _instance = nullptr;
};

} // namespace Singletons

} // namespace VORN
