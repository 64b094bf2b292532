#include "records/AppCore.h"

#include "core/Exception.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Folders.h"

namespace VORN::Tarnox {

AppCore* (*AppCore::_build)() = nullptr;

AppCore& AppCore::Instance() {
    // Never destroyed: tasks and workers may still refer to it at exit.
    static AppCore& instance = []() -> AppCore& {
        if (!_build)
            throw InvalidOperationException("The device services are built by the app, which is not linked.");
        return *_build();
    }();
    return instance;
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
