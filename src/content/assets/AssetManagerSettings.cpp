/*
 * Names the settings entry that holds the load limits and lists the three fields that reflection
 * covers.
 */
#include "content/assets/AssetManagerSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(AssetManagerSettings) {
    type.Attribute(SettingsAttribute("asset_manager_settings"));
    FIELDS(PreLoadDelay, PostLoadDelay, MaxConcurrentLoads);
}

} // namespace VORN::Tarnox
