#pragma once

#include "core/Type.h"
#include "foundation/logging/Log.h"

#include <filesystem>
#include <optional>

namespace VORN {

inline constexpr std::string_view SettingsFolderName = "settings";

namespace SettingsHelper {

/// Throws when the type has no default constructor.
std::shared_ptr<void> MakeDefault(const Type& type);
/// The id of the type's SettingsAttribute, else its name.
std::string MakeID(const Type& type);

} // namespace SettingsHelper

namespace SettingsReaderHelper {

std::string SafeFilename(std::string_view filename);
std::string GetFileName(const Type& type);
std::filesystem::path GetFilePath(const Type& type, const std::filesystem::path& basePath);

} // namespace SettingsReaderHelper

/// One settings file that was read without error.
struct SettingsFile {
    std::shared_ptr<void> Record;
    std::string Text; ///< Only this tells an empty text or list from one that was left out.
};

class ISettingsSerializer {
public:
    virtual ~ISettingsSerializer() = default;
    /// Empty for bad syntax; throws for a value that does not fit.
    virtual std::optional<SettingsFile> Deserialize(const Type& type, std::string text) const = 0;
};

class SettingsSerializerJson final : public ISettingsSerializer {
public:
    std::optional<SettingsFile> Deserialize(const Type& type, std::string text) const override;
};

/// One place where settings files are kept.
class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;
    virtual std::optional<SettingsFile> ReadSafe(const Type& type) const = 0;
    /// Whether the record's file is there.
    virtual bool HasContainer(const Type& type) const = 0;
};

/// The place that tools would write to. The game only reads.
class ISettingsReadWriter : public virtual ISettingsReader {};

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

/// Reads a folder that the player may have edited, and so expects any error.
class SettingsReaderFiles : public SettingsReader {
public:
    SettingsReaderFiles(std::shared_ptr<ISettingsSerializer> serializer, std::filesystem::path path)
        : _serializer(std::move(serializer)), _path(std::move(path)) {}

    Outcome ReadWithExceptions(const Type& type) const override;
    bool HasContainer(const Type& type) const override;

protected:
    std::optional<SettingsFile> Read(const Type& type) const;

private:
    std::shared_ptr<ISettingsSerializer> _serializer;
    std::filesystem::path _path;
};

/// Reads the built-in data, where any error but a missing file is a fault of the build and is thrown.
class SettingsReaderStreamingAssets final : public SettingsReaderFiles {
public:
    using SettingsReaderFiles::SettingsReaderFiles;

    Outcome ReadWithExceptions(const Type& type) const override;
};

class SettingsWriterFiles final : public SettingsReaderFiles, public ISettingsReadWriter {
public:
    using SettingsReaderFiles::SettingsReaderFiles;

    /// On the data folder's settings.
    static std::shared_ptr<SettingsWriterFiles> Personal();
};

} // namespace VORN
