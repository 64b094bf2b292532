#pragma once

#include <optional>

#include "core/Type.h"
#include "foundation/settings/SettingsFile.h"

namespace VORN {

/// One place where settings files are kept.
class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;
    virtual std::optional<SettingsFile> ReadSafe(const Type& type) const = 0;
    /// Whether the record's file is there.
    virtual bool HasContainer(const Type& type) const = 0;
};

} // namespace VORN
