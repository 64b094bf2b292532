/*
 * Finds the old JSON save under the persistent path and turns its text into a deferred import. The
 * base class calls Parse on a worker and runs the returned function later, in Migrate.
 */
#include "profile/imports/ProfileLegacyLocalProvider.h"

#include "profile/imports/MorveBsonParser.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/storage/ProfileLocalProvider.h"
#include "records/AppCore.h"
#include "records/economy/ProductData.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {

ProfileLegacyLocalProvider::ProfileLegacyLocalProvider(ProfileLocalProvider& localProvider,
                                                       const ProfileLegacyModelMigrator& modelMigrator)
    : ProfileImportProvider(localProvider, ProfileOrigin::FromLegacy,
                            std::filesystem::path(AppCore::PersistentPath()) / "Pemba" / LegacyFileName,
                            "[ProfileLegacyLocalStorage]::Read"),
      _modelMigrator(modelMigrator) {}

ProfileImportProvider::Import ProfileLegacyLocalProvider::Parse(std::string_view content) const {
    // An empty file gives no import, and neither does JSON that deserializes to null.
    const Shared<ProfileLegacy> legacy = content.empty() ? nullptr : JsonApi::Deserialize<ProfileLegacy>(content);
    if (!legacy)
        return nullptr;
    // The function shares ownership of the parsed save, which therefore outlives this call.
    return [this, legacy] { return _modelMigrator.From(*legacy); };
}

} // namespace VORN::Tarnox
