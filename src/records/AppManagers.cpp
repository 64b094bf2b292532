#include "records/AppManagers.h"

#include "core/Exception.h"
#include "engine/scene/FrameLoop.h"

#include <utility>

namespace VORN::Tarnox {
namespace {

AppManagers* current = nullptr; // Not destroyed at exit: tasks and workers may still refer to it then.

} // namespace

AppManagers* (*AppManagers::_build)() = nullptr;

AppManagers& AppManagers::Instance() {
    if (!current) {
        if (!_build)
            throw InvalidOperationException("The managers are built by the app, which is not linked.");
        current = _build();
        // A game that ends takes its managers along, so that the next one in this process builds its own.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(current, nullptr); });
    }
    return *current;
}

} // namespace VORN::Tarnox
