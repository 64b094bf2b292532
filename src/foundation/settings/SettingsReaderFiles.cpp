#include "foundation/settings/SettingsReaderFiles.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "foundation/settings/SettingsFile.h"
#include "platform/Files.h"

namespace VORN {

SettingsReader::Outcome SettingsReaderFiles::ReadWithExceptions(const Type& type) const {
    try {
        // Text that is not JSON at all reads as nothing, and the file is passed over without a word.
        return {.Value = Read(type)};
    } catch (...) {
        return {.Errors = {std::current_exception()}};
    }
}

bool SettingsReaderFiles::HasContainer(const Type& type) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(SettingsReaderHelper::GetFilePath(type, _path), ignored);
}

std::optional<SettingsFile> SettingsReaderFiles::Read(const Type& type) const {
    return _serializer->Deserialize(type, Platform::ReadFile(SettingsReaderHelper::GetFilePath(type, _path)));
}

} // namespace VORN
