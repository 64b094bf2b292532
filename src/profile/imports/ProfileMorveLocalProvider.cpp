/*
 * Imports a profile from a local Morve save. The constructor works out the path and gives it to
 * the base provider; Parse turns BSON into a DOM, then into a MorveCloudSave, and returns the
 * migration as a deferred step.
 */
#include "profile/imports/ProfileMorveLocalProvider.h"

#include "platform/Preferences.h"
#include "profile/imports/MorveBsonParser.h"
#include "profile/imports/MorveCloudSave.h"
#include "profile/imports/ProfileImports.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

ProfileMorveLocalProvider::ProfileMorveLocalProvider(ProfileLocalProvider& localProvider)
    : ProfileImportProvider(localProvider, ProfileOrigin::FromMorvo, GetCloudsaveFilename(),
                            "[ProfileMorveLocalProvider]::Load") {}

std::filesystem::path ProfileMorveLocalProvider::GetCloudsaveFilename() {
    // A tag of `abc` gives the file `morve/Save/cloudabc` under the persistent path.
    const std::string name = CLOUDSAVE_PREFIX + Platform::Preferences::GetString(CLOUDSAVE_TAGKEY);
    return std::filesystem::path(AppCore::PersistentPath()) / "morve" / CLOUDSAVE_FOLDER / name;
}

ProfileImportProvider::Import ProfileMorveLocalProvider::Parse(std::string_view content) const {
    const Shared<MorveCloudSave> save =
        JsonApi::ReflectionDeserializeDom<MorveCloudSave>(MorveBsonApi::ParseFile(content));
    // Capturing the shared pointer by value keeps the save alive after Parse returns.
    return [save] { return MorveProfileMigrator::ToProfileModel(*save); };
}

} // namespace VORN::Tarnox
