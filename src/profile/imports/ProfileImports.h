#pragma once

#include "profile/storage/ProfileProvider.h"

#include <filesystem>

// The import of the two formats that came before one file for each model. Both need the game data to be installed
// when they migrate, and both leave the old file where it is.

namespace VORN::Tarnox {

class IProfileEventsState;
class ModelMigrators;
class ProfileLocalProvider;
struct MorveCloudSave;
struct ProfileLegacy;
struct ProfileLegacyState;

/// Gives an importing player the coin doubler that they had bought.
void GrantDoubleCoins(UpgradesModel& upgrades);

namespace MorveProfileMigrator {
/// Characters and boards that the game no longer has are skipped with a warning.
Shared<ProfileModel> ToProfileModel(const MorveCloudSave& cloudSave);
} // namespace MorveProfileMigrator

class ProfileLegacyModelMigrator {
public:
    static constexpr const char* LastUnlockedTierSeen = "SeasonHunt.LastUnlockedTierSeen";

    /// The old file held several models in their first stored shape, which `migrators` knows. Its word hunt counted
    /// words, which `events` turns into days, and its character hunt occurrences, which it turns into their start.
    ProfileLegacyModelMigrator(const ModelMigrators& migrators, const IProfileEventsState& events)
        : _migrators(migrators), _events(events) {}

    Shared<ProfileModel> From(const ProfileLegacy& legacyProfile) const;
    /// Of an old cloud document. Its consent model is a blank one, which no merge takes anything from.
    Shared<ProfileModel> From(const ProfileLegacyState& legacyState) const;

private:
    template <class Model, class Stored>
    Shared<Model> Migrate(const Shared<Stored>& stored) const;
    void ApplyPossessions(const ProfileLegacyState& state, ProfileModel& profile) const;
    void ApplyEvents(const ProfileLegacyState& state, ProfileModel& profile) const;

    const ModelMigrators& _migrators;
    const IProfileEventsState& _events;
};

/// An old save in one file. One that cannot be read is reported, and counts as none.
class ProfileImportProvider : public ProfileProvider {
public:
    bool HasData() const;
    void Delete() const;

    Task<bool> Load(CancellationToken ct) final;
    /// Also saves the profile in today's format, which the next start finds first.
    Task<Shared<ProfileModel>> Migrate(CancellationToken ct) final;

protected:
    /// Made on a worker from the file's content; called on the main thread. Empty when the file holds no profile.
    using Import = std::function<Shared<ProfileModel>()>;

    ProfileImportProvider(ProfileLocalProvider& localProvider, ProfileOrigin origin, std::filesystem::path file,
                          std::string failureReport)
        : _localProvider(localProvider), _origin(origin), _fileName(std::move(file)),
          _failureReport(std::move(failureReport)) {}

    virtual Import Parse(std::string_view content) const = 0;

private:
    ProfileLocalProvider& _localProvider;
    ProfileOrigin _origin;
    std::filesystem::path _fileName;
    std::string _failureReport;
    Import _preparedProfile;
};

class ProfileLegacyLocalProvider final : public ProfileImportProvider {
public:
    static constexpr const char* LegacyFileName = "local_storage.json";

    ProfileLegacyLocalProvider(ProfileLocalProvider& localProvider, const ProfileLegacyModelMigrator& modelMigrator);

private:
    Import Parse(std::string_view content) const override;

    const ProfileLegacyModelMigrator& _modelMigrator;
};

class ProfileMorveLocalProvider final : public ProfileImportProvider {
public:
    static constexpr const char* CLOUDSAVE_FOLDER = "Save";
    static constexpr const char* CLOUDSAVE_PREFIX = "cloud";
    static constexpr const char* CLOUDSAVE_TAGKEY = "CloudSaveLastUsedMorveTag";

    explicit ProfileMorveLocalProvider(ProfileLocalProvider& localProvider);

    static std::filesystem::path GetCloudsaveFilename();

private:
    Import Parse(std::string_view content) const override;
};

} // namespace VORN::Tarnox
