#pragma once

#include "foundation/settings/SettingsBaseAttribute.h"

namespace VORN {

/// Marks a settings record: `type.Attribute(SettingsAttribute("ui_settings"));`.
struct SettingsAttribute : SettingsBaseAttribute {
    using SettingsBaseAttribute::SettingsBaseAttribute;
};

} // namespace VORN
