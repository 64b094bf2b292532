#pragma once

#include "foundation/singletons/SceneSingletonAsync.h"

namespace VORN::Singletons {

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

} // namespace VORN::Singletons
