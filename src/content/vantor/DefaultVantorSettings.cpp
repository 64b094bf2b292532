/*
 * Merges layers of settings field by field and turns the result into the identifiers used for
 * manifests and gamedata. Platform follows a rule of its own, as its unset value is Default and
 * not a blank text. A new field has to be added both to MergeSettings and to the reflected list at
 * the end, or it is left out of one of them.
 */
#include "content/vantor/DefaultVantorSettings.h"

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/GamedataIdentifier.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Vantor {

void DefaultVantorSettings::MergeSettings(const DefaultVantorSettings& other) {
    using Self = DefaultVantorSettings;
    // Pointers to members let one loop apply the text rule; Platform has another type and is
    // merged below.
    for (const auto text :
         {&Self::Game, &Self::Secret, &Self::Version, &Self::ForcedGamedataReference, &Self::PersistantPath,
          &Self::BuiltinPath, &Self::HostnameManifests, &Self::HostnameGamedata, &Self::HostnameGamedataReferences}) {
        this->*text = Merge(this->*text, other.*text);
    }
    Platform = Merge(Platform, other.Platform);
}

std::string DefaultVantorSettings::Merge(const std::string& current, const std::string& other) {
    // Merging "a" with "b" gives "b", and with "" it stays "a", so a later layer cannot clear a
    // text.
    return IsBlank(other) ? current : other;
}

DefaultVantorSettingsPlatform::Kind DefaultVantorSettings::Merge(DefaultVantorSettingsPlatform::Kind current,
                                                                 DefaultVantorSettingsPlatform::Kind other) {
    return other == DefaultVantorSettingsPlatform::Kind::Default ? current : other;
}

ClientIdentifier DefaultVantorSettings::MakeClientIdentifier() const {
    // The variant is not given, so it stays "default".
    return {Game, Version, DefaultVantorSettingsPlatform::ToString(Platform), Secret};
}

GamedataIdentifier DefaultVantorSettings::MakeForcedGamedataIdentifier() const {
    return IsBlank(ForcedGamedataReference) ? GamedataIdentifier{} : GamedataIdentifier{Game, ForcedGamedataReference};
}

VORN_REFLECT(DefaultVantorSettings) {
    type.Attribute(SettingsAttribute("vorn.vantor.default"));
    FIELDS(Game, Secret, Version, Platform, ForcedGamedataReference, PersistantPath, BuiltinPath, HostnameManifests,
           HostnameGamedata, HostnameGamedataReferences);
}

} // namespace VORN::Vantor
