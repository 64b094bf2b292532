#pragma once

#include "foundation/logging/LogChannelEngine.h"
#include "foundation/settings/ISettingsReader.h"

#include <filesystem>
#include <optional>

namespace VORN {

inline constexpr std::string_view SettingsFolderName = "settings";

namespace SettingsHelper {

/// By the default constructor, else zero-filled when C++ allows; throws when neither can be made.
std::shared_ptr<void> MakeDefault(const Type& type);
/// The id of the type's SettingsAttribute, else its name.
std::string MakeID(const Type& type);

} // namespace SettingsHelper

namespace SettingsReaderHelper {

std::string SafeFilename(std::string_view filename);
std::string GetFileName(const Type& type);
std::filesystem::path GetFilePath(const Type& type, const std::filesystem::path& basePath);

} // namespace SettingsReaderHelper

/// Turns the errors that a reader expects into warnings.
class SettingsReader : public virtual ISettingsReader {
public:
    struct Outcome {
        std::optional<SettingsFile> Value;
        std::vector<std::exception_ptr> Errors;
    };

    explicit SettingsReader(LogSink settingsLogger = WriteToEngineLog) : _settingsLogger(std::move(settingsLogger)) {}

    std::optional<SettingsFile> ReadSafe(const Type& type) const override;
    virtual Outcome ReadWithExceptions(const Type& type) const = 0;

private:
    LogSink _settingsLogger;
};

} // namespace VORN
