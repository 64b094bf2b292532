/*
 * Supplies what the settings readers share: making a default record, deriving its file path from
 * its id, and turning collected errors into warnings. An id of "ui_settings" leads to
 * "ui_settings.json" under the reader's base path.
 */
#include "foundation/settings/SettingsReader.h"

#include "core/Exception.h"
#include "core/Format.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/Paths.h"

namespace VORN {

std::shared_ptr<void> SettingsHelper::MakeDefault(const Type& type) {
    // Types without a default constructor fall back to an uninitialized object, and a null result
    // throws, so callers can use the record unchecked.
    std::shared_ptr<void> made = type.Create ? type.Create() : ReflectionWrapper::GetUninitializedObject(type);
    if (!made) {
        throw InvalidOperationException(Format("Could not create default instance of ${0}", type.FullName));
    }
    return made;
}

std::string SettingsHelper::MakeID(const Type& type) {
    const auto* attribute = type.FindInherited<SettingsAttribute>();
    return attribute && !attribute->ID.empty() ? attribute->ID : std::string(type.Name);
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

std::optional<SettingsFile> SettingsReader::ReadSafe(const Type& type) const {
    Outcome outcome = ReadWithExceptions(type);
    // Only errors returned in the outcome are logged; one that ReadWithExceptions throws passes
    // through to the caller.
    for (const std::exception_ptr& error : outcome.Errors) {
        _settingsLogger(LogType::Warning, "SettingsReader", ExceptionMessage(error));
    }
    return std::move(outcome.Value);
}

} // namespace VORN
