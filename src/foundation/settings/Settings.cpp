#include "foundation/settings/Settings.h"

#include "engine/scene/FrameLoop.h"
#include "foundation/settings/ISettingsReadWriter.h"
#include "foundation/settings/ISettingsReader.h"
#include "foundation/settings/SettingsReader.h"
#include "foundation/settings/SettingsReaderFiles.h"
#include "foundation/settings/SettingsReaderStreamingAssets.h"
#include "foundation/settings/SettingsSerializerJson.h"
#include "foundation/settings/SettingsWriterFiles.h"
#include "platform/Folders.h"

#include <mutex>
#include <utility>

namespace VORN {

namespace {

std::mutex managerMutex;
SettingsManager* manager = nullptr; // Not destroyed at exit: a worker may still read settings then.

} // namespace

SettingsManager& Settings::Manager() {
    const std::scoped_lock lock(managerMutex);
    if (!manager) {
        manager = new SettingsManager(GetWriterForEnvironment(), GetReadersForEnvironment());
        // A game that ends takes its settings along: the next one in this process reads its own data folder's.
        FrameLoop::DestroyAtShutdown([] {
            const std::scoped_lock lock(managerMutex);
            delete std::exchange(manager, nullptr);
        });
    }
    return *manager;
}

std::vector<std::shared_ptr<ISettingsReader>> Settings::GetReadersForEnvironment() {
    const auto serializer = std::make_shared<SettingsSerializerJson>();
    return {
        std::make_shared<SettingsReaderFiles>(serializer, Platform::Folders::Persistent() / SettingsFolderName),
        std::make_shared<SettingsReaderStreamingAssets>(serializer, Platform::Folders::BuiltIn() / SettingsFolderName)};
}

std::shared_ptr<ISettingsReadWriter> Settings::GetWriterForEnvironment() {
    return SettingsWriterFiles::Personal();
}

} // namespace VORN
