/*
 * Keeps the profile as one text file per model plus a flag file, all through the shared folder.
 * Load repairs and reads the files on a worker and leaves the result in `_preparedProfile`, from
 * which Migrate hands it out or, finding none, makes a new one. Saves go through FilesOf, which
 * turns the models into text on the calling thread, so later changes to them do not reach that
 * write.
 */
#include "profile/storage/ProfileLocalProvider.h"

#include "core/Guid.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "records/profile/IdentityModel.h"

namespace VORN::Tarnox {
namespace {

void ReportFailedWrite() {
    FirebaseCrashlyticsWrapper::LogTarnoxException("[ProfileLocalProvider]::Write Profile Failed",
                                                   std::current_exception());
}

} // namespace

void ProfileLocalProvider::Delete() {
    // The flag goes first: if the rest is cut short, HasData is already false and Load ignores the
    // files that remain.
    _folder->Delete(ProfileExistenceFlagFile);
    // A default profile is made only to list the models, and through them the file paths.
    for (const auto& model : ProfileModel().Models())
        _folder->Delete(_streamers.For(*model).Path());
}

Task<bool> ProfileLocalProvider::Load(CancellationToken) {
    // Nobody else has the new profile yet, so the worker may fill it.
    _preparedProfile = co_await RunOnWorker([this, profile = New<ProfileModel>()]() -> Shared<ProfileModel> {
        try {
            // This comes before HasData, as the flag of a first save may still be in the journal
            // alone.
            _folder->Recover();
        } catch (...) {
            ReportFailedWrite();
        }
        if (!HasData())
            return nullptr;
        profile->ReplaceModels([&](const ModelBase& current) { return _streamers.For(current).Read(*_folder); });
        return profile;
    });
    if (!_preparedProfile)
        co_return false;

    std::vector<Shared<ModelBase>> migrated = _preparedProfile->Models();
    std::erase_if(migrated, [](const auto& model) { return !model->Dirty; });
    try {
        if (!migrated.empty())
            co_await Write(migrated);
    } catch (...) {
        // The profile in memory is usable without the write-back, so the load still succeeds.
        ReportFailedWrite();
    }
    co_return true;
}

Task<Shared<ProfileModel>> ProfileLocalProvider::Migrate(CancellationToken) {
    if (!_preparedProfile)
        _preparedProfile = New<ProfileModel>();
    IdentityModel& identity = *_preparedProfile->Identity;
    if (identity.ProfileID.empty()) {
        identity.ProfileID = Guid::NewGuid().ToString();
        identity.IsNewAccount = true;
    }
    co_return _preparedProfile;
}

ProfileFolder::Files ProfileLocalProvider::FilesOf(const std::vector<Shared<ModelBase>>& models,
                                                   ProfileOrigin origin) const {
    ProfileFolder::Files files;
    for (const auto& model : models) {
        const ModelLocalStreamer& streamer = _streamers.For(*model);
        files[streamer.Path()] = streamer.Write(*model);
    }
    // The flag joins the commit of the first save, so that it appears together with the models.
    // Once it exists, a later origin is ignored.
    if (!HasData())
        files[ProfileExistenceFlagFile] = EnumName(origin);
    return files;
}

Task<> ProfileLocalProvider::Write(const std::vector<Shared<ModelBase>>& models, ProfileOrigin origin) {
    return _folder->Commit(FilesOf(models, origin));
}

void ProfileLocalProvider::WriteNow(const std::vector<Shared<ModelBase>>& models) {
    _folder->CommitNow(FilesOf(models, ProfileOrigin::FromDefault));
}

Task<> ProfileLocalProvider::Write(Shared<ProfileModel> profile, ProfileOrigin origin) {
    try {
        co_await Write(profile->Models(), origin);
    } catch (...) {
        ReportFailedWrite();
        for (const auto& model : profile->Models())
            model->MarkAsDirty();
    }
}

} // namespace VORN::Tarnox
