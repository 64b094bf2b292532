#pragma once

#include "core/Task.h"
#include "profile/ProfileModel.h"

namespace VORN::Tarnox {

class IProfileAccount;
class IProfileEventsState;

/// Owns the player's profile for the life of the process: loads it, merges the cloud copy into it, and saves every
/// change. Reached as `AppManagers::Profiles()`. Main thread only; files and the network are handled on workers.
/// What it needs of the layers above it, it asks through `IProfileAccount` and `IProfileEventsState`, and what they
/// do when the profile changes, they do on its events.
class ProfileManager : public Trackable {
public:
    /// Seconds out of focus after which the cloud copy is read and merged again.
    static constexpr float OutOfFocusSaveTolerance = 3600;

    /// Both are first asked in `LoadProfile`, so they may be made before what they ask.
    ProfileManager(Shared<IProfileAccount> account, Shared<IProfileEventsState> events);
    ~ProfileManager();

    // Start-up, in the order of the calls.
    /// Finds the newest local format that holds a profile, and downloads the cloud copy.
    Task<> LoadProfile(CancellationToken ct = {});
    bool IsLocalPrepared() const;
    bool IsRemotePrepared() const;
    /// The loaded profile in today's models; a new one when there was none.
    Task<Shared<ProfileModel>> ApplyMigration(CancellationToken ct = {});
    void SetActiveProfile(Shared<ProfileModel> profile);
    Task<> MergeRemoteIfNeeded(CancellationToken ct = {});
    /// Grants a new player's starting rewards (through `OnNewProfileStarted`), then the board and character that it
    /// starts with; `OnNewProfileConfigured` reports the new account.
    void ConfigureAsNewProfile();
    void ApplyPatches(const Shared<ProfileModel>& profile);
    /// From now on every change is saved.
    void NotifyProfileLoaded();

    void Update();
    /// Queues every model that holds unsaved changes.
    void ExecuteLocalSavePoint();
    /// The same, and then an upload if anything has changed since the last. A cloud copy that could not be read
    /// so far is merged first.
    void ExecuteRemoteSavePoint();
    /// The run flow's hint that a run is on. Cloud saving does not depend on it.
    void EnableRemoteSave(bool value) {}

    /// After a sign-in: whether a cloud copy was merged. The caller then calls `NotifyProfileMerged`.
    Task<bool> LoadRemoteMigrateAndMerge(CancellationToken ct = {});
    void NotifyProfileMerged() { OnProfileMerged.Raise(*Current); }
    /// The cloud document of a profile, and back.
    std::string GenerateRemoteData(const ProfileModel& profile) const;
    Shared<ProfileModel> GenerateRemoteProfile(int version, const std::string& data) const;

    // For developers.
    bool HasLocal() const;
    bool HasLegacy() const;
    bool HasMorve() const;
    void DeleteAll();
    void DeleteLocal();
    void DeleteLegacy();
    void DeleteMorve();
    /// Replaces the local files with the models of a cloud document.
    void ImportLatestFrom(const std::string& data);

    /// Empty until start-up sets it; never replaced afterwards, and neither are its models.
    Shared<ProfileModel> Current;
    Shared<ProfileModel> LastRemote; ///< The cloud copy that was last read; may be empty.

    Event<ProfileModel&> OnProfileLoaded;
    Event<ProfileModel&> OnProfileMerged; ///< Only after a sign-in; other merges are silent.
    /// The starting rewards are granted on it, before the starting board and character, so that a character among
    /// them counts as owned.
    Event<ProfileModel&> OnNewProfileStarted;
    /// The new account is reported on it, once the new profile is set up.
    Event<ProfileModel&> OnNewProfileConfigured;
    Event<ModelBase&> OnAnyModelChanged;
    Event<ModelBase&, bool> OnModelSaved; ///< With whether the write succeeded.
    Event<bool> OnRemoteSaved;
    Event<> OnStorageFull; ///< A save failed because the device has no room left.

private:
    struct Services;

    /// Downloads the cloud copy again, in today's models and patched; null when there is none.
    Task<Shared<ProfileModel>> LoadRemoteAndMigrate(CancellationToken ct);
    Task<bool> TryToMerge(Shared<ProfileModel> profile, CancellationToken ct);
    Task<> CatchUpWithCloud();
    void StartListening();
    void OnModelChanged(ModelBase& model);
    void OnAppFocusChanged(bool onFocus);
    void OnAppQuit();

    std::unique_ptr<Services> _services;
    std::optional<double> _outOfFocusTime; ///< Real time when the focus was lost, until it is back.
    CancellationSource _focusOutSyncToken;
    Task<> _catchingUp;
    bool _isQuitting = false;
};

} // namespace VORN::Tarnox
