#include "foundation/settings/SettingsReaderFiles.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "foundation/settings/SettingsFile.h"
#include "platform/Files.h"

namespace VORN {

SettingsReader::Outcome SettingsReaderFiles::ReadWithExceptions(const Type& type) const {
    try {
        std::optional<SettingsFile> file = Read(type);
        // A file of the data folder is written by hand, and may be damaged: it is skipped, but not in silence.
        if (!file && HasContainer(type)) {
            return {.Errors = {std::make_exception_ptr(
                        FormatException(Format("{0} is not JSON; its defaults are used.",
                                               SettingsReaderHelper::GetFilePath(type, _path).string())))}};
        }
        return {.Value = std::move(file)};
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
