#include "profile/ProfileManager.h"

#include "app/AppCore.h"
#include "app/AppManagers.h"
#include "app/bootstrap/BootstrapAsync.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "meta/crew/data/BoardData.h"
#include "meta/crew/data/BoardsInventoryModel.h"
#include "meta/crew/data/CharactersInventoryModel.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/data/MissionsModel.h"
#include "profile/imports/ProfileImports.h"
#include "profile/models/IdentityModel.h"
#include "profile/models/UserStatsModel.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "profile/storage/ProfileSaveProcessor.h"
#include "profile/versioning/ModelMergers.h"
#include "profile/versioning/ModelMigrators.h"
#include "profile/versioning/ModelPatchers.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/attribution/AppUserAttribution.h"
#include "services/analytics/data/DataConsentModel.h"
#include "services/analytics/events/AppEvents.h"

namespace VORN::Tarnox {
namespace {

constexpr const char* DefaultCharacter = "brisk";

// TODO(cloud-save): the cloud provider takes this place.
class NoCloud final : public IProfileUploader {
    bool CanUpload() const override { return false; }
    Task<> Upload(Shared<ProfileModel>) override { co_return; }
};

} // namespace

struct ProfileManager::Services {
    Services() { ProfileModel::AddStreamers(Streamers); }

    Log Logger = LogChannels::Engine("ProfileManager", LogLevel::Error);
    Shared<ProfileFolder> Folder = New<ProfileFolder>(AppCore::PersistentPath() + "/profile/", Logger);
    ModelMigrators Migrators;
    ModelPatchers Patchers;
    ModelMergers Mergers;
    ModelStreamers Streamers{Migrators};
    ProfileLocalProvider LocalProvider{Folder, Streamers};
    ProfileLegacyModelMigrator LegacyModelMigrator{Migrators};
    ProfileLegacyLocalProvider LegacyLocalProvider{LocalProvider, LegacyModelMigrator};
    ProfileMorveLocalProvider MorveLocalProvider{LocalProvider};
    NoCloud RemoteProvider;
    ProfilePrioritizedProvider PrioritizedLocalProvider{{&LocalProvider, &LegacyLocalProvider, &MorveLocalProvider}};
    ProfileSaveProcessor SaveProcessor{LocalProvider, RemoteProvider, Logger};
    ProfileProvider* PreparedLocalProvider = nullptr;
};

ProfileManager::ProfileManager() : _services(std::make_unique<Services>()) {
    _services->SaveProcessor.OnModelSaved.Add(this,
                                              [this](ModelBase& model, bool ok) { OnModelSaved.Raise(model, ok); });
    _services->SaveProcessor.OnRemoteSaved.Add(this, [this](bool ok) { OnRemoteSaved.Raise(ok); });
    if (const auto lifeCycle = AppCore::Instance().LifeCycle) {
        lifeCycle->OnApplicationFocusEvent.Add(this, &ProfileManager::OnAppFocusChanged);
        lifeCycle->OnApplicationQuitEvent.Add(this, &ProfileManager::OnAppQuit);
    }
}

ProfileManager::~ProfileManager() = default;

Task<> ProfileManager::LoadProfile(CancellationToken ct) {
    ProfileProvider* found = co_await _services->PrioritizedLocalProvider.Load(ct);
    _services->PreparedLocalProvider = found ? found : &_services->LocalProvider;
}

bool ProfileManager::IsLocalPrepared() const {
    return _services->PreparedLocalProvider != nullptr;
}

bool ProfileManager::IsRemotePrepared() const {
    return IsLocalPrepared(); // TODO(cloud-save): ask the cloud provider.
}

Task<Shared<ProfileModel>> ProfileManager::ApplyMigration(CancellationToken ct) {
    return _services->PreparedLocalProvider->Migrate(ct);
}

void ProfileManager::SetActiveProfile(Shared<ProfileModel> profile) {
    Current = std::move(profile);
    FirebaseCrashlyticsWrapper::SetProfileId(Current->Identity->ProfileID);
}

Task<> ProfileManager::MergeRemoteIfNeeded(CancellationToken ct) {
    co_return; // TODO(cloud-save): merge the copy that `LoadProfile` downloaded.
}

void ProfileManager::ConfigureAsNewProfile() {
    const GameDataManager& gameData = GameDataManager::Instance();
    AppManagers::Rewards().AddRewardsToWallet(gameData.General()->NewProfileRewards, RewardOrigin::Default);

    const auto& startingBoards = gameData.Boards()->DefaultBoards->StartingBoardIDs;
    Current->Boards->AddMissingBoards(startingBoards);
    if (!startingBoards.empty())
        Current->Boards->SelectedBoard = startingBoards.front();

    CharactersInventoryModel& characters = *Current->Characters;
    characters.SelectedCharacter = CharacterOutfitIdentifier::DefaultFromCharacter(DefaultCharacter);
    if (characters.OwnedCharacters.empty())
        characters.AddCharacter(characters.SelectedCharacter);

    Current->Missions->ScoreMultiplierLastVisit = 1;
    for (const auto& model : Current->Models()) {
        model->Patch = _services->Patchers.GetLatest(model->GetCachedType());
        model->MarkAsDirty();
    }
    AppManagers::Analytics().LogEvent(NewProfileCreatedDataEvent().Configure(Current->Identity->ProfileID));
}

void ProfileManager::ApplyPatches(const Shared<ProfileModel>& profile) {
    if (!profile)
        return;
    for (const auto& model : profile->Models())
        _services->Patchers.Patch(*model);
}

void ProfileManager::NotifyProfileLoaded() {
    StartListening();
    OnProfileLoaded.Raise(*Current);
}

std::string ProfileManager::GenerateRemoteData(const ProfileModel& profile) const {
    OrderedMap<std::string, ModelStoredData> document;
    for (const auto& model : profile.Models())
        document[std::string(model->Identifier())] = _services->Streamers.For(*model).GetStoredModel(*model);
    return JsonApi::Serialize(document);
}

void ProfileManager::StartListening() {
    for (const auto& model : Current->Models())
        model->OnChanged.Add(this, &ProfileManager::OnModelChanged);
    Current->DataConsent->OnConsentStatusChanged.Add(this, [this] {
        // TODO(ads, accounts): tell the ad manager, once it is initialised, and the social providers.
        AppCore::Instance().UserAttribution->SetUserConsent(Current->DataConsent->IsConsentGiven());
    });
    // TODO(cloud-save): follow sign-outs.
    GameDataManager::Instance().OnGameDataProcessed.Add(
        this, [this] { Current->Stats->TryToCountNewDay(AppCore::Time().ClientTime()); });
    if (const auto bootstrap = BootstrapAsync::Instance())
        bootstrap->BootstrapComplete.Add(this,
                                         [this] { Current->Stats->CountNewSession(AppCore::Time().ClientTime()); });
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
    if (Current)
        _services->SaveProcessor.ExecuteRemoteSavePoint(Current);
}

void ProfileManager::OnAppFocusChanged(bool onFocus) {
    // TODO(cloud-save): read and merge the cloud copy after a long absence.
    if (!onFocus)
        ExecuteLocalSavePoint();
}

void ProfileManager::OnAppQuit() {
    _isQuitting = true;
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
        if (model == models.end() || !content) {
            EngineLog::Info("Missing file for: " + identifier);
            continue;
        }
        const std::string text = content->AsString() ? *content->AsString() : JsonApi::SerializeDom(*content);
        files[std::string((*model)->FileName())] =
            JsonApi::Serialize(ModelStoredData{stored.AsDict()->GetInt("version"), text});
    }
    _services->Folder->CommitNow(std::move(files));
}

void ProfileManager::DeleteLocal() {
    _services->LocalProvider.Delete();
}

} // namespace VORN::Tarnox
