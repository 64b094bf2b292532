/*
 * Describes two settings fields for reflection and ties them to a settings name;
 * `LocalizationManager` reads the plural delimiter from them once, in its constructor.
 */
#include "ui/localization/LocalizationSettings.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/assets/FontAssetConfiguration.h"
#include "core/Reflect.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/text/FontAsset.h"
#include "foundation/settings/SettingsAttribute.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

VORN_REFLECT(LocalizationSettings) {
    type.Attribute(SettingsAttribute("localization_settings"));
    FIELDS(DefaultLanguage, PluralizationDelimiter);
}

} // namespace VORN::Tarnox
