/*
 * Declares the import provider for local Morve saves, which supplies a file path and a parser to
 * the shared import base.
 */
#pragma once

#include "profile/imports/ProfileImportProvider.h"

#include <filesystem>

namespace VORN::Tarnox {

class ProfileLocalProvider;

class ProfileMorveLocalProvider final : public ProfileImportProvider {
public:
    static constexpr const char* CLOUDSAVE_FOLDER = "Save";
    static constexpr const char* CLOUDSAVE_PREFIX = "cloud";
    static constexpr const char* CLOUDSAVE_TAGKEY = "CloudSaveLastUsedMorveTag";

    explicit ProfileMorveLocalProvider(ProfileLocalProvider& localProvider);

    // Static because the constructor calls it while the base class is still being initialised.
    static std::filesystem::path GetCloudsaveFilename();

private:
    Import Parse(std::string_view content) const override;
};

} // namespace VORN::Tarnox
