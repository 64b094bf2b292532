#include "foundation/settings/SettingsReader.h"

#include "core/Exception.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/Settings.h"
#include "foundation/storage/Paths.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace VORN {

std::shared_ptr<void> SettingsHelper::MakeDefault(const Type& type) {
    if (!type.Create) {
        throw InvalidOperationException(Format("Could not create default instance of ${0}", type.FullName));
    }
    return type.Create();
}

std::string SettingsHelper::MakeID(const Type& type) {
    const auto* attribute = type.FindInherited<SettingsAttribute>();
    return attribute && !attribute->ID.empty() ? attribute->ID : type.Name;
}

std::string SettingsReaderHelper::SafeFilename(std::string_view filename) {
    return Paths::Filename(filename);
}

std::string SettingsReaderHelper::GetFileName(const Type& type) {
    return SafeFilename(SettingsHelper::MakeID(type) + ".json");
}

std::filesystem::path SettingsReaderHelper::GetFilePath(const Type& type, const std::filesystem::path& basePath) {
    return basePath / GetFileName(type);
}

std::optional<SettingsFile> SettingsSerializerJson::Deserialize(const Type& type, std::string text) const {
    SettingsFile file{SettingsHelper::MakeDefault(type), std::move(text)};
    if (!ReadRecord(file.Text, type, file.Record.get(), OmittedFields::Reset)) {
        return std::nullopt;
    }
    return file;
}

std::optional<SettingsFile> SettingsReader::ReadSafe(const Type& type) const {
    Outcome outcome = ReadWithExceptions(type);
    for (const std::exception_ptr& error : outcome.Errors) {
        _settingsLogger(LogType::Warning, "SettingsReader", ExceptionMessage(error));
    }
    return std::move(outcome.Value);
}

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

SettingsReader::Outcome SettingsReaderStreamingAssets::ReadWithExceptions(const Type& type) const {
    try {
        return {.Value = Read(type)};
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            throw;
        }
        return {.Errors = {std::current_exception()}};
    }
}

std::shared_ptr<SettingsWriterFiles> SettingsWriterFiles::Personal() {
    return std::make_shared<SettingsWriterFiles>(std::make_shared<SettingsSerializerJson>(),
                                                 Platform::Folders::Persistent() / SettingsFolderName);
}

} // namespace VORN
