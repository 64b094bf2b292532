#pragma once

#include "profile/storage/ProfileFolder.h"
#include "profile/storage/ProfileProvider.h"

namespace VORN::Tarnox {

class ModelStreamers;

/// The profile on this device: one file for each model, and a flag file that says that they are a profile.
class ProfileLocalProvider : public ProfileProvider {
public:
    static constexpr const char* ProfileExistenceFlagFile = "profile_flag.json";

    ProfileLocalProvider(Shared<ProfileFolder> folder, const ModelStreamers& streamers)
        : _folder(std::move(folder)), _streamers(streamers) {}

    bool HasData() const { return _folder->Exists(ProfileExistenceFlagFile); }
    void Delete();

    /// A model whose file is missing or unreadable keeps its defaults; one in an old shape is written back at once.
    Task<bool> Load(CancellationToken ct) override;
    /// Never empty: without a stored profile it makes a new one. One without an id gets one and counts as new.
    Task<Shared<ProfileModel>> Migrate(CancellationToken ct) override;

    /// Saves the models together, as they are at the call.
    Task<> Write(const std::vector<Shared<ModelBase>>& models, ProfileOrigin origin = ProfileOrigin::FromDefault);
    /// The same before returning.
    void WriteNow(const std::vector<Shared<ModelBase>>& models);
    /// Saves every model. A failure is reported and leaves them dirty for the next save point; the task succeeds.
    Task<> Write(Shared<ProfileModel> profile, ProfileOrigin origin);

private:
    ProfileFolder::Files FilesOf(const std::vector<Shared<ModelBase>>& models, ProfileOrigin origin) const;

    Shared<ProfileFolder> _folder;
    const ModelStreamers& _streamers;
    Shared<ProfileModel> _preparedProfile;
};

} // namespace VORN::Tarnox
