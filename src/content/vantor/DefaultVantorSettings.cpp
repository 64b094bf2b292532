#include "content/vantor/DefaultVantorSettings.h"

#include "content/vantor/ClientIdentifier.h"
#include "content/vantor/GamedataIdentifier.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Vantor {

void DefaultVantorSettings::MergeSettings(const DefaultVantorSettings& other) {
    using Self = DefaultVantorSettings;
    for (const auto text :
         {&Self::Game, &Self::Secret, &Self::Version, &Self::ForcedGamedataReference, &Self::PersistantPath,
          &Self::BuiltinPath, &Self::HostnameManifests, &Self::HostnameGamedata, &Self::HostnameGamedataReferences}) {
        if (!IsBlank(other.*text))
            this->*text = other.*text;
    }
    if (other.Platform != DefaultVantorSettingsPlatform::Kind::Default)
        Platform = other.Platform;
}

ClientIdentifier DefaultVantorSettings::MakeClientIdentifier() const {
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
