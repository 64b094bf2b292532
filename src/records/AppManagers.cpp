#include "records/AppManagers.h"

#include "core/Exception.h"

namespace VORN::Tarnox {

AppManagers* (*AppManagers::_build)() = nullptr;

AppManagers& AppManagers::Instance() {
    // Never destroyed: tasks and workers may still refer to it at exit.
    static AppManagers& instance = []() -> AppManagers& {
        if (!_build)
            throw InvalidOperationException("The managers are built by the app, which is not linked.");
        return *_build();
    }();
    return instance;
}

} // namespace VORN::Tarnox
