/*
 * Keeps the chosen culture's name in the platform preferences under one key, which all three
 * methods share.
 */
#include "ui/localization/LocalizationPrefs.h"

#include "content/assets/AssetLoaderGroup.h"
#include "content/assets/FontAssetConfiguration.h"
#include "content/device/AppLanguage.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/assets/TextAsset.h"
#include "engine/ui/text/FontAsset.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/utilities/StringUtility.h"
#include "platform/Preferences.h"
#include "records/AppCore.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

// Changing this key would orphan the choices already stored on devices.
constexpr std::string_view LanguagePreference = "VORN.Components.Localization.LocalizationPrefs.Language";

Culture English() {
    return Culture(AppLanguage::FallbackLanguage);
}
} // namespace

bool LocalizationPrefs::HasSavedLanguage() {
    return Platform::Preferences::HasKey(LanguagePreference);
}

Culture LocalizationPrefs::Language() {
    // A stored name that yields no culture gives English, though `HasSavedLanguage` still answers
    // true, so `LoadDefault` does not turn to the device's language then.
    return Culture::TryCreate(Platform::Preferences::GetString(LanguagePreference, "en")).value_or(English());
}

void LocalizationPrefs::SetLanguage(const Culture& culture) {
    Platform::Preferences::SetString(LanguagePreference, culture.Name());
}

} // namespace VORN::Tarnox
