/*
 * Reflects the built-in city's id and ties its type to the settings "theme_settings".
 */
#include "records/world/ThemeSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(ThemeSettings) {
    FIELD(BuiltInCityID);
    type.Attribute(SettingsAttribute("theme_settings"));
}

} // namespace VORN::Tarnox
