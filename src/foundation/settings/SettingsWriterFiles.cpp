/*
 * Builds a settings writer that pairs a JSON serializer with a folder under the platform's
 * persistent one.
 */
#include "foundation/settings/SettingsWriterFiles.h"

#include "foundation/settings/SettingsSerializerJson.h"
#include "platform/Folders.h"

namespace VORN {

std::shared_ptr<SettingsWriterFiles> SettingsWriterFiles::Personal() {
    // Each call makes a new writer and serializer, so callers that want to share one must keep the
    // pointer.
    return std::make_shared<SettingsWriterFiles>(std::make_shared<SettingsSerializerJson>(),
                                                 Platform::Folders::Persistent() / SettingsFolderName);
}

} // namespace VORN
