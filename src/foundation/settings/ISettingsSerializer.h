#pragma once

#include <optional>
#include <string>

#include "core/Type.h"
#include "foundation/settings/SettingsFile.h"

namespace VORN {

class ISettingsSerializer {
public:
    virtual ~ISettingsSerializer() = default;
    /// Empty for bad syntax; throws for a value that does not fit.
    virtual std::optional<SettingsFile> Deserialize(const Type& type, std::string text) const = 0;
};

} // namespace VORN
