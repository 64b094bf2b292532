#pragma once

#include "engine/scene/FrameLoop.h"

#include <utility>

namespace VORN::Singletons {

/// A plain object that is made on first use and destroyed when the game ends, at `FrameLoop::Shutdown`, so that the
/// next game in the process makes its own. Not destroyed at exit. Main thread only.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!_instance) {
            // Stored first, because Initialize may ask for it.
            _instance = new T;
            FrameLoop::DestroyAtShutdown([] { delete std::exchange(_instance, nullptr); });
            static_cast<Singleton*>(_instance)->Initialize();
        }
        return *_instance;
    }

protected:
    virtual void Initialize() = 0;

private:
    static inline T* _instance = nullptr;
};

} // namespace VORN::Singletons
