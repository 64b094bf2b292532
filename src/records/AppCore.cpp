#include "records/AppCore.h"

#include "core/Exception.h"
#include "engine/scene/FrameLoop.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Folders.h"

#include <utility>

namespace VORN::Tarnox {

namespace {

AppCore* current = nullptr; // Not destroyed at exit: tasks and workers may still refer to it then.

} // namespace

AppCore* (*AppCore::_build)() = nullptr;

AppCore& AppCore::Instance() {
    if (!current) {
        if (!_build)
            throw InvalidOperationException("The device services are built by the app, which is not linked.");
        current = _build();
        // A game that ends takes its device services along, so that the next one in this process starts its own.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(current, nullptr); });
    }
    return *current;
}

std::string AppCore::DeviceName() {
    return VORN::Platform::Device::Name();
}
std::string AppCore::Version() {
    return Application::Version();
}
std::string AppCore::PersistentPath() {
    return VORN::Platform::Folders::Persistent();
}
std::string AppCore::StreamingAssetsPath() {
    return VORN::Platform::Folders::BuiltIn();
}
std::string AppCore::TempCachePath() {
    return VORN::Platform::Folders::Cache();
}
std::string AppCore::DataPath() {
    return VORN::Platform::Folders::Data();
}

} // namespace VORN::Tarnox
