#include "profile/storage/ProfileRemoteProvider.h"

#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "records/AppManagers.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"
#include "services/accounts/backend/AppServices.h"

namespace VORN::Tarnox {
namespace {

using CloudDocument = OrderedMap<std::string, ModelStoredData>;

constexpr const char* LegacyHash = "legacy_hash_dummy";

bool IsKnownVersion(int version) {
    return version >= 0 && version <= ProfileRemoteProvider::CurrentVersion;
}

/// Whether the service has said what it holds. A success may also be somebody else's page, such as a network's log-in.
bool IsConclusive(const GetProfileResponse& response) {
    if (response.StatusCode == InternalHttpStatusCode::NOT_FOUND)
        return true;
    return response.IsSuccess && (!response.Profile.empty() || JsonApi::DeserializeDom(response.RawResponse).AsDict());
}

CloudDocument DocumentOf(const ProfileModel& profile, const ModelStreamers& streamers) {
    CloudDocument document;
    for (const auto& model : profile.Models())
        document[std::string(model->Identifier())] = streamers.For(*model).GetStoredModel(*model);
    return document;
}

template <class T>
Shared<T> Parse(const std::string& data) {
    Shared<T> parsed = JsonApi::Deserialize<T>(data);
    if (!parsed)
        throw FormatException("The cloud document is not JSON.");
    return parsed;
}

} // namespace

Task<bool> ProfileRemoteProvider::Load(CancellationToken) {
    const AuthManager& auth = AppManagers::Auth();
    std::optional<Download> download;
    if (auth.IsAllowToSyncToCloud()) {
        const std::string account = auth.GetUserId();
        GetProfileResponse response = co_await AppServices::Instance().Profile.GetProfile();
        if (IsConclusive(response) && account == auth.GetUserId()) {
            _seenAccount = account;
            if (response.IsSuccess && !response.Profile.empty() && IsKnownVersion(response.Version))
                download = {response.Version, std::move(response.Profile)};
        }
    }
    _download = std::move(download);
    _isPrepared = true;
    co_return _download.has_value();
}

Task<Shared<ProfileModel>> ProfileRemoteProvider::Migrate(CancellationToken) {
    co_return _download ? GenerateRemoteProfile(_download->Version, _download->Document) : nullptr;
}

bool ProfileRemoteProvider::HasSeenCloudCopy() const {
    return !_seenAccount.empty() && _seenAccount == AppManagers::Auth().GetUserId();
}

bool ProfileRemoteProvider::CanUpload() const {
    return AppManagers::Auth().IsAllowToSyncToCloud() && HasSeenCloudCopy();
}

Task<> ProfileRemoteProvider::Upload(Shared<ProfileModel> profile) {
    if (!HasSeenCloudCopy())
        throw InvalidOperationException("The account has changed since the upload was queued.");
    CloudSyncModel& sync = *profile->CloudSync;
    if (sync.LastSync.empty())
        sync.LastSync = CloudSyncModel::DefaultValue;

    // The copy is tagged with its hash; this device takes the tag only once the copy is stored.
    CloudDocument document = DocumentOf(*profile, _streamers);
    const std::string hash = ProfileHash::CalculateHash(JsonApi::Serialize(document));
    {
        const Finally restore([&sync, previous = std::exchange(sync.LastSync, hash)] { sync.LastSync = previous; });
        document[std::string(sync.Identifier())] = _streamers.For(sync).GetStoredModel(sync);
    }

    const StoreProfileRequest request{JsonApi::Serialize(document), CurrentVersion};
    const RestResponse response = co_await AppServices::Instance().Profile.StoreProfile(request);
    if (!response.IsSuccess)
        throw Exception(response.RawResponse);
    sync.SetLastSync(hash);
}

std::string ProfileRemoteProvider::GenerateRemoteData(const ProfileModel& profile) const {
    return JsonApi::Serialize(DocumentOf(profile, _streamers));
}

Shared<ProfileModel> ProfileRemoteProvider::GenerateRemoteProfile(int version, const std::string& data) const {
    if (!IsKnownVersion(version))
        return nullptr;
    const bool isCurrent = version == CurrentVersion;
    try {
        return isCurrent ? ReadCurrent(data) : ReadLegacy(data);
    } catch (const std::exception&) {
        FirebaseCrashlyticsWrapper::LogTarnoxException(isCurrent ? "[ProfileRemoteProvider]::Read Profile Failed"
                                                                 : "[ProfileLegacyRemoteProvider]::Read Profile Failed",
                                                       std::current_exception());
        return nullptr;
    }
}

Shared<ProfileModel> ProfileRemoteProvider::ReadCurrent(const std::string& data) const {
    const Shared<CloudDocument> document = Parse<CloudDocument>(data);
    const auto profile = New<ProfileModel>();
    profile->ReplaceModels([&](const ModelBase& model) -> Shared<ModelBase> {
        const ModelStoredData stored = document->ValueOr(std::string(model.Identifier()));
        return stored.Data.empty() ? nullptr : _streamers.For(model).FromStoredData(stored);
    });
    return profile;
}

Shared<ProfileModel> ProfileRemoteProvider::ReadLegacy(const std::string& data) const {
    const Shared<ProfileModel> profile = _legacyModelMigrator.From(*Parse<ProfileLegacyState>(data));
    profile->CloudSync->LastSync = LegacyHash;
    return profile;
}

} // namespace VORN::Tarnox
