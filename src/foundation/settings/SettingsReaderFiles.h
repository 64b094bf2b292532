#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/settings/ISettingsSerializer.h"
#include "foundation/settings/SettingsReader.h"

namespace VORN {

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

} // namespace VORN
