#pragma once

#include "foundation/logging/Log.h"
#include "profile/storage/ProfileLocalProvider.h"

namespace VORN::Tarnox {

enum class RemoteWritePolicy {
    AfterLocal,  ///< Every local save also asks for an upload.
    BySavePoint, ///< Only remote save points do.
    Disabled,
};

/// What the save queue needs of the cloud.
class IProfileUploader {
public:
    virtual ~IProfileUploader() = default;

    /// Whether the network is there and the account may keep a cloud copy.
    virtual bool CanUpload() const = 0;
    /// Fails when the copy was not stored.
    virtual Task<> Upload(Shared<ProfileModel> profile) = 0;
};

/// The profile's save queue. All models that changed since the last write began are written together, so files that
/// changed in one frame never part. One write and one upload run at a time, an upload only when no write is waiting,
/// and each is tried twice. Main thread only.
class ProfileSaveProcessor {
public:
    static constexpr RemoteWritePolicy DefaultPolicy = RemoteWritePolicy::BySavePoint;

    ProfileSaveProcessor(ProfileLocalProvider& localProvider, IProfileUploader& remoteProvider, Log logger)
        : _localProvider(localProvider), _remoteProvider(remoteProvider), _logger(std::move(logger)) {}

    void EnqueueLocalSave(const Shared<ProfileModel>& profile, ModelBase& model);
    /// Does nothing unless something has changed since the last upload and the cloud can be reached.
    void EnqueueRemoteSave(const Shared<ProfileModel>& profile);
    void ExecuteLocalSavePoint(const Shared<ProfileModel>& profile);
    void ExecuteRemoteSavePoint(const Shared<ProfileModel>& profile);
    /// Switches uploads off and on again, if `defaultPolicyIs` is `BySavePoint`.
    void EnableIf(RemoteWritePolicy defaultPolicyIs, bool value);

    /// Starts what is waiting. Once a frame.
    void CheckSaveQueue();
    /// Writes every dirty model before returning; for when the process is about to end.
    void Flush(const ProfileModel& profile);

    Event<ModelBase&, bool> OnModelSaved; ///< With whether the write succeeded. After a failure it stays dirty.
    Event<bool> OnRemoteSaved;
    /// A local save failed because the device has no room left; after `OnModelSaved`.
    Event<> OnStorageFull;

private:
    static constexpr int Attempts = 2;

    Task<> ExecuteLocalSave(std::vector<Shared<ModelBase>> models);
    Task<> ExecuteRemoteSave(Shared<ProfileModel> profile);
    bool IsQueued(const ModelBase& model) const;

    ProfileLocalProvider& _localProvider;
    IProfileUploader& _remoteProvider;
    Log _logger;

    std::vector<Shared<ModelBase>> _localQueue; ///< Waiting, not yet being written.
    std::vector<Shared<ModelBase>> _writing;
    Shared<ProfileModel> _remoteQueue; ///< Set while an upload is waiting.
    Task<> _localSave;
    Task<> _remoteSave;
    RemoteWritePolicy _remoteWritePolicy = DefaultPolicy;
    bool _isRemoteRequested = false; ///< Something has changed that the cloud copy lacks.
};

} // namespace VORN::Tarnox
