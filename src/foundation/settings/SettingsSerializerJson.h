/*
 * Declares the JSON settings serializer, which holds no state, so several readers can share one.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/settings/ISettingsSerializer.h"

namespace VORN {

class SettingsSerializerJson final : public ISettingsSerializer {
public:
    std::optional<SettingsFile> Deserialize(const Type& type, std::string text) const override;
};

} // namespace VORN
