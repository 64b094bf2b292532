#include "foundation/settings/Settings.h"

#include "foundation/settings/ISettingsReadWriter.h"
#include "foundation/settings/ISettingsReader.h"
#include "foundation/settings/SettingsReader.h"
#include "foundation/settings/SettingsReaderFiles.h"
#include "foundation/settings/SettingsReaderStreamingAssets.h"
#include "foundation/settings/SettingsSerializerJson.h"
#include "foundation/settings/SettingsWriterFiles.h"
#include "platform/Folders.h"

namespace VORN {

SettingsManager& Settings::Manager() {
    static SettingsManager manager(GetWriterForEnvironment(), GetReadersForEnvironment());
    return manager;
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
