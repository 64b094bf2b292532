/*
 * Adds the parsing of the old JSON save to the base class, which handles the file and the storage.
 */
#pragma once

#include "profile/imports/ProfileImportProvider.h"
#include "profile/imports/ProfileLegacyModelMigrator.h"

namespace VORN::Tarnox {

class ProfileLocalProvider;

class ProfileLegacyLocalProvider final : public ProfileImportProvider {
public:
    static constexpr const char* LegacyFileName = "local_storage.json";

    ProfileLegacyLocalProvider(ProfileLocalProvider& localProvider, const ProfileLegacyModelMigrator& modelMigrator);

private:
    Import Parse(std::string_view content) const override;

    // The deferred import uses this reference, so the migrator must outlive the provider.
    const ProfileLegacyModelMigrator& _modelMigrator;
};

} // namespace VORN::Tarnox
