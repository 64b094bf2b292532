#pragma once

#include "profile/storage/ProfileSaveProcessor.h"

namespace VORN::Tarnox {

class IProfileAccount;
class ProfileLegacyModelMigrator;

/// The cloud copy of the profile: one document for each account that is linked to a provider, always written whole.
class ProfileRemoteProvider final : public ProfileProvider, public IProfileUploader {
public:
    /// The format that is written. 0 and 1 are the previous single-file profile, which is still read.
    static constexpr int CurrentVersion = 2;

    ProfileRemoteProvider(IProfileAccount& account, const ModelStreamers& streamers,
                          const ProfileLegacyModelMigrator& legacyModelMigrator)
        : _account(account), _streamers(streamers), _legacyModelMigrator(legacyModelMigrator) {}

    /// Whether a `Load` has ended, with or without a document.
    bool IsPrepared() const { return _isPrepared; }
    Task<bool> Load(CancellationToken ct) override;
    /// Empty when the last `Load` found no document, or one that cannot be read.
    Task<Shared<ProfileModel>> Migrate(CancellationToken ct) override;

    /// Whether this account's copy has been downloaded, or found not to exist. An upload before that could overwrite
    /// progress that this device has never seen.
    bool HasSeenCloudCopy() const;
    bool CanUpload() const override;
    Task<> Upload(Shared<ProfileModel> profile) override;

    std::string GenerateRemoteData(const ProfileModel& profile) const;
    /// Empty for an unknown version, and for a broken document, which is reported.
    Shared<ProfileModel> GenerateRemoteProfile(int version, const std::string& data) const;

private:
    struct Download {
        int Version;
        std::string Document;
    };

    Shared<ProfileModel> ReadCurrent(const std::string& data) const;
    Shared<ProfileModel> ReadLegacy(const std::string& data) const;

    IProfileAccount& _account;
    const ModelStreamers& _streamers;
    const ProfileLegacyModelMigrator& _legacyModelMigrator;
    std::optional<Download> _download; ///< Kept as text, since converting it needs the game data.
    std::string _seenAccount;
    bool _isPrepared = false;
};

} // namespace VORN::Tarnox
