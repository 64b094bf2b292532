/*
 * Ties the profile's storage, migration, patching and merging together behind one object. Start-up
 * loads the local and the cloud copy, migrates the local one into Current, merges the cloud copy
 * and then begins to listen to the models. From there a changed model goes through OnModelChanged
 * into the save processor's queue, which Update checks, while losing focus, quitting and save
 * points ask for saves of their own. The cloud paths meet in TryToMerge, which changes the models
 * of Current in place instead of replacing them, so Current has to be set by then.
 */
#include "profile/ProfileManager.h"

#include "content/device/AppLifeCycle.h"
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Time.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "profile/ProfileAccount.h"
#include "profile/ProfileEventsState.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacyLocalProvider.h"
#include "profile/imports/ProfileLegacyModelMigrator.h"
#include "profile/imports/ProfileMorveLocalProvider.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "profile/storage/ModelStoredData.h"
#include "profile/storage/ProfilePrioritizedProvider.h"
#include "profile/storage/ProfileRemoteProvider.h"
#include "profile/storage/ProfileSaveProcessor.h"
#include "profile/versioning/MergeGameSnapshot.h"
#include "profile/versioning/ModelMergers.h"
#include "profile/versioning/ModelMigrators.h"
#include "profile/versioning/ModelPatchers.h"
#include "records/AppCore.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/events/MissionsModel.h"
#include "records/profile/CloudSyncModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* DefaultCharacter = "brisk";

} // namespace

// Members are built in the order of their declaration, and later ones are made from earlier ones:
// Patchers takes Account, Streamers takes Migrators, LocalProvider takes Folder and Streamers.
// Keep a member below those that it is given.
struct ProfileManager::Services {
    Services(Shared<IProfileAccount> account, Shared<IProfileEventsState> events)
        : Account(std::move(account)), Events(std::move(events)) {
        ProfileModel::AddStreamers(Streamers);
    }

    const Shared<IProfileAccount> Account;
    const Shared<IProfileEventsState> Events;
    Log Logger = LogChannels::Engine("ProfileManager", LogLevel::Error);
    Shared<ProfileFolder> Folder = New<ProfileFolder>(AppCore::PersistentPath() + "/profile/", Logger);
    ModelMigrators Migrators;
    ModelPatchers Patchers{*Account};
    ModelMergers Mergers;
    ModelStreamers Streamers{Migrators};
    ProfileLocalProvider LocalProvider{Folder, Streamers};
    ProfileLegacyModelMigrator LegacyModelMigrator{Migrators, *Events};
    ProfileLegacyLocalProvider LegacyLocalProvider{LocalProvider, LegacyModelMigrator};
    ProfileMorveLocalProvider MorveLocalProvider{LocalProvider};
    ProfileRemoteProvider RemoteProvider{*Account, Streamers, LegacyModelMigrator};
    ProfilePrioritizedProvider PrioritizedLocalProvider{{&LocalProvider, &LegacyLocalProvider, &MorveLocalProvider}};
    ProfileSaveProcessor SaveProcessor{LocalProvider, RemoteProvider, Logger};
    ProfileProvider* PreparedLocalProvider = nullptr;
};

ProfileManager::ProfileManager(Shared<IProfileAccount> account, Shared<IProfileEventsState> events)
    : _services(std::make_unique<Services>(std::move(account), std::move(events))) {
    _services->SaveProcessor.OnModelSaved.Add(this,
                                              [this](ModelBase& model, bool ok) { OnModelSaved.Raise(model, ok); });
    _services->SaveProcessor.OnRemoteSaved.Add(this, [this](bool ok) { OnRemoteSaved.Raise(ok); });
    _services->SaveProcessor.OnStorageFull.Add(this, [this] { OnStorageFull.Raise(); });
    if (const auto lifeCycle = AppCore::Instance().LifeCycle) {
        lifeCycle->OnApplicationFocusEvent.Add(this, &ProfileManager::OnAppFocusChanged);
        lifeCycle->OnApplicationQuitEvent.Add(this, &ProfileManager::OnAppQuit);
    }
}

ProfileManager::~ProfileManager() = default;

Task<> ProfileManager::LoadProfile(CancellationToken ct) {
    ProfileProvider* found = co_await _services->PrioritizedLocalProvider.Load(ct);
    // With no profile on the device the provider of today's format stands in, so ApplyMigration
    // has one to ask. IsLocalPrepared therefore tells that the search is over, not that something
    // was found.
    _services->PreparedLocalProvider = found ? found : &_services->LocalProvider;
    co_await _services->RemoteProvider.Load(ct);
}

bool ProfileManager::IsLocalPrepared() const {
    return _services->PreparedLocalProvider != nullptr;
}

bool ProfileManager::IsRemotePrepared() const {
    return _services->RemoteProvider.IsPrepared();
}

Task<Shared<ProfileModel>> ProfileManager::ApplyMigration(CancellationToken ct) {
    return _services->PreparedLocalProvider->Migrate(ct);
}

void ProfileManager::SetActiveProfile(Shared<ProfileModel> profile) {
    Current = std::move(profile);
    FirebaseCrashlyticsWrapper::SetProfileId(Current->Identity->ProfileID);
}

Task<> ProfileManager::MergeRemoteIfNeeded(CancellationToken ct) {
    // LoadProfile has already loaded the remote provider, so migrating is enough here. A null
    // result is fine: TryToMerge turns it down.
    LastRemote = co_await _services->RemoteProvider.Migrate(ct);
    co_await TryToMerge(LastRemote, ct);
}

Task<Shared<ProfileModel>> ProfileManager::LoadRemoteAndMigrate(CancellationToken ct) {
    // Emptied before the wait, so a download that fails or is cancelled does not leave the
    // previous copy behind as if it were the latest.
    LastRemote = nullptr;
    LastRemote = co_await _services->RemoteProvider.LoadAndMigrate(ct);
    if (LastRemote)
        ApplyPatches(LastRemote);
    co_return LastRemote;
}

Task<bool> ProfileManager::LoadRemoteMigrateAndMerge(CancellationToken ct) {
    Shared<ProfileModel> profile = co_await LoadRemoteAndMigrate(ct);
    if (!profile)
        co_return false;
    co_return co_await TryToMerge(std::move(profile), ct);
}

Task<bool> ProfileManager::TryToMerge(Shared<ProfileModel> profile, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    if (!profile) {
        _services->Logger.Info("Not merging because no profile was provided");
        co_return false;
    }
    // Equal tags skip the merge, but two empty ones do not count as equal: a profile without a tag
    // is merged.
    if (const std::string& tag = profile->CloudSync->LastSync; !tag.empty() && tag == Current->CloudSync->LastSync) {
        _services->Logger.InfoFormat("Not merging remote profile because hash is the same as local {0}.", tag);
        co_return false;
    }

    // Taken once, so that the models are merged by the same time and season. Asking for the season
    // may set up the hunt, so it happens before the first model is merged.
    const MergeGameSnapshot snapshot{AppCore::Time().ClientTime(), _services->Events->GetSeasonIdIfExists()};
    const auto models = Current->Models();
    const auto cloudModels = profile->Models();
    // Models are paired by position, so Models() has to list the same kinds in the same order, and
    // as many, for both profiles.
    for (size_t index = 0; index < models.size(); ++index)
        _services->Mergers.Merge(*models[index], *cloudModels[index], snapshot);
    FirebaseCrashlyticsWrapper::SetProfileId(Current->Identity->ProfileID);
    co_await _services->LocalProvider.Write(Current, ProfileOrigin::FromDefault);
    co_return true;
}

Task<> ProfileManager::CatchUpWithCloud() {
    co_await LoadRemoteMigrateAndMerge(_focusOutSyncToken.Token());
    // The merge comes first, so the upload carries its result. Without a cloud copy to merge, the
    // save point follows all the same.
    _services->SaveProcessor.ExecuteRemoteSavePoint(Current);
}

void ProfileManager::ConfigureAsNewProfile() {
    OnNewProfileStarted.Raise(*Current);
    const auto& startingBoards = GameDataManager::Instance().Boards()->DefaultBoards->StartingBoardIDs;
    Current->Boards->AddMissingBoards(startingBoards);
    if (!startingBoards.empty())
        Current->Boards->SelectedBoard = startingBoards.front();

    CharactersInventoryModel& characters = *Current->Characters;
    characters.SelectedCharacter = CharacterOutfitIdentifier::DefaultFromCharacter(DefaultCharacter);
    if (characters.OwnedCharacters.empty())
        characters.AddCharacter(characters.SelectedCharacter);

    Current->Missions->ScoreMultiplierLastVisit = 1;
    for (const auto& model : Current->Models()) {
        // A new profile has no old data to repair, so it starts at the latest patch. Marking the
        // models dirty gets those saved too that nobody has touched.
        model->Patch = _services->Patchers.GetLatest(model->GetCachedType());
        model->MarkAsDirty();
    }
    OnNewProfileConfigured.Raise(*Current);
}

void ProfileManager::ApplyPatches(const Shared<ProfileModel>& profile) {
    if (!profile)
        return;
    for (const auto& model : profile->Models())
        _services->Patchers.Patch(*model);
}

// Listens before raising the event, so what the listeners change in the profile is saved too.
void ProfileManager::NotifyProfileLoaded() {
    StartListening();
    OnProfileLoaded.Raise(*Current);
}

std::string ProfileManager::GenerateRemoteData(const ProfileModel& profile) const {
    return _services->RemoteProvider.GenerateRemoteData(profile);
}

Shared<ProfileModel> ProfileManager::GenerateRemoteProfile(int version, const std::string& data) const {
    return _services->RemoteProvider.GenerateRemoteProfile(version, data);
}

void ProfileManager::StartListening() {
    for (const auto& model : Current->Models())
        model->OnChanged.Add(this, &ProfileManager::OnModelChanged);
    GameDataManager::Instance().OnGameDataProcessed.Add(
        this, [this] { Current->Stats->TryToCountNewDay(AppCore::Time().ClientTime()); });
}

void ProfileManager::OnModelChanged(ModelBase& model) {
    OnAnyModelChanged.Raise(model);
    _services->SaveProcessor.EnqueueLocalSave(Current, model);
    // There are no more frames after the quit notice, and others still change the profile as they hear it.
    if (_isQuitting)
        _services->SaveProcessor.Flush(*Current);
}

void ProfileManager::Update() {
    _services->SaveProcessor.CheckSaveQueue();
}

void ProfileManager::ExecuteLocalSavePoint() {
    if (Current)
        _services->SaveProcessor.ExecuteLocalSavePoint(Current);
}

void ProfileManager::ExecuteRemoteSavePoint() {
    if (!Current)
        return;
    _services->SaveProcessor.ExecuteRemoteSavePoint(Current);
    // Starts one download at a time: save points that come while _catchingUp is under way do not
    // start another. Once a cloud copy has been seen, this branch is skipped.
    if (_services->Account->IsAllowToSyncToCloud() && !_services->RemoteProvider.HasSeenCloudCopy() &&
        _catchingUp.IsCompleted())
        _catchingUp = CatchUpWithCloud();
}

void ProfileManager::OnAppFocusChanged(bool onFocus) {
    if (!Current)
        return;
    if (!onFocus) {
        _outOfFocusTime = Time::RealTime();
        ExecuteLocalSavePoint();
    } else if (_outOfFocusTime && Time::RealTime() - *std::exchange(_outOfFocusTime, {}) >= OutOfFocusSaveTolerance) {
        // Runs after an absence of at least OutOfFocusSaveTolerance: focus lost at 100 seconds and
        // regained at 3700 gives 3600 and merges, at 3699 it does not. The test itself empties the
        // stored time, so a second focus notice without a loss in between does nothing. Nobody
        // waits for the task; its token is cancelled at quit.
        LoadRemoteMigrateAndMerge(_focusOutSyncToken.Token());
    }
}

// The flag goes up first, so changes that arrive later are flushed by OnModelChanged. Cancelling
// before the flush keeps a merge that has not begun from starting: TryToMerge throws at its first
// check.
void ProfileManager::OnAppQuit() {
    _isQuitting = true;
    _focusOutSyncToken.Cancel();
    if (Current)
        _services->SaveProcessor.Flush(*Current);
}

bool ProfileManager::HasLocal() const {
    return _services->LocalProvider.HasData();
}

bool ProfileManager::HasLegacy() const {
    return _services->LegacyLocalProvider.HasData();
}

bool ProfileManager::HasMorve() const {
    return _services->MorveLocalProvider.HasData();
}

// Current stays in memory, so a later change to it queues a save and can bring files back.
void ProfileManager::DeleteAll() {
    DeleteLocal();
    DeleteLegacy();
    DeleteMorve();
}

void ProfileManager::DeleteLegacy() {
    _services->LegacyLocalProvider.Delete();
}

void ProfileManager::DeleteMorve() {
    _services->MorveLocalProvider.Delete();
}

void ProfileManager::ImportLatestFrom(const std::string& data) {
    const std::vector<Shared<ModelBase>> models = ProfileModel().Models();
    ProfileFolder::Files files{{ProfileLocalProvider::ProfileExistenceFlagFile, ""}};
    for (const auto& [identifier, stored] : JsonDict::Deserialize(data)) {
        const auto model = std::ranges::find(models, identifier, &ModelBase::Identifier);
        const JsonValue* content = stored.AsDict() ? stored.AsDict()->Find("data") : nullptr;
        // An unknown identifier or an entry without "data" costs just that model; the others are
        // still imported.
        if (model == models.end() || !content) {
            EngineLog::Info("Missing file for: " + identifier);
            continue;
        }
        // Text is kept as it is and anything else is serialised: data {"a":1} with version 4 is
        // stored as version 4 and the text {"a":1}.
        const std::string text = content->AsString() ? *content->AsString() : JsonApi::SerializeDom(*content);
        files[std::string((*model)->FileName())] =
            JsonApi::Serialize(ModelStoredData{stored.AsDict()->GetInt("version"), text});
    }
    // Committed in one call after the whole document has been read, so an error on the way leaves
    // the files untouched. Current is not updated.
    _services->Folder->CommitNow(std::move(files));
}

void ProfileManager::DeleteLocal() {
    _services->LocalProvider.Delete();
}

} // namespace VORN::Tarnox
