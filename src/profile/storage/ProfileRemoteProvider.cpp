/*
 * Downloads, converts and uploads an account's cloud document. Load keeps the text with its
 * version and Migrate converts it later; versions below the current one go through the legacy
 * migrator. Load also notes in `_seenAccount` whose copy it has seen, and Upload refuses to run
 * for another account. So a conclusive Load must come before the first upload of an account.
 */
#include "profile/storage/ProfileRemoteProvider.h"

#include "core/Text.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "profile/ProfileAccount.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/imports/ProfileLegacyModelMigrator.h"
#include "profile/imports/ProfileLegacyState.h"
#include "profile/storage/ModelLocalStreamer.h"
#include "profile/storage/ModelStoredData.h"
#include "profile/storage/ProfileHash.h"
#include "records/profile/IdentityModel.h"

namespace VORN::Tarnox {
namespace {

using CloudDocument = OrderedMap<std::string, ModelStoredData>;

// Cannot equal a tag made by ProfileHash, which has 40 hexadecimal digits.
constexpr const char* LegacyHash = "legacy_hash_dummy";

bool IsKnownVersion(int version) {
    return version >= 0 && version <= ProfileRemoteProvider::CurrentVersion;
}

CloudDocument DocumentOf(const ProfileModel& profile, const ModelStreamers& streamers) {
    CloudDocument document;
    for (const auto& model : profile.Models())
        document[std::string(model->Identifier())] = streamers.For(*model).GetStoredModel(*model);
    return document;
}

// Turns a null result into an exception, so that GenerateRemoteProfile handles every kind of
// broken document in one place.
template <class T>
Shared<T> Parse(const std::string& data) {
    Shared<T> parsed = JsonApi::Deserialize<T>(data);
    if (!parsed)
        throw FormatException("The cloud document is not JSON.");
    return parsed;
}

} // namespace

Task<bool> ProfileRemoteProvider::Load(CancellationToken) {
    std::optional<Download> download;
    if (_account.IsAllowToSyncToCloud()) {
        // Remembered before the wait, as the user may change during the download; the answer is
        // then dropped.
        const std::string account = _account.GetUserId();
        CloudProfileDownload response = co_await _account.GetProfile();
        if (response.IsConclusive && account == _account.GetUserId()) {
            // Set for an empty document too: knowing that there is no copy is what permits the
            // first upload.
            _seenAccount = account;
            if (!response.Document.empty() && IsKnownVersion(response.Version))
                download = {response.Version, std::move(response.Document)};
        }
    }
    // Replaced even when nothing came, so that Migrate does not convert the document of an earlier
    // Load.
    _download = std::move(download);
    _isPrepared = true;
    co_return _download.has_value();
}

Task<Shared<ProfileModel>> ProfileRemoteProvider::Migrate(CancellationToken) {
    co_return _download ? GenerateRemoteProfile(_download->Version, _download->Document) : nullptr;
}

bool ProfileRemoteProvider::HasSeenCloudCopy() const {
    // Before a conclusive Load `_seenAccount` is empty, and without the first check it would match
    // an empty user id.
    return !_seenAccount.empty() && _seenAccount == _account.GetUserId();
}

bool ProfileRemoteProvider::CanUpload() const {
    return _account.IsAllowToSyncToCloud() && HasSeenCloudCopy();
}

Task<> ProfileRemoteProvider::Upload(Shared<ProfileModel> profile) {
    if (!HasSeenCloudCopy())
        throw InvalidOperationException("The account has changed since the upload was queued.");
    CloudSyncModel& sync = *profile->CloudSync;
    if (sync.LastSync.empty())
        sync.LastSync = CloudSyncModel::DefaultValue;

    // The copy is tagged with its hash; this device takes the tag only once the copy is stored.
    CloudDocument document = DocumentOf(*profile, _streamers);
    // Hashed while the sync entry still holds the previous tag, since a document cannot contain
    // its own hash.
    const std::string hash = ProfileHash::CalculateHash(JsonApi::Serialize(document));
    {
        // With previous tag A and hash B, the entry in the document says B, and the model is back
        // at A when this block ends. If storing then fails, the model still says A.
        const Finally restore([&sync, previous = std::exchange(sync.LastSync, hash)] { sync.LastSync = previous; });
        document[std::string(sync.Identifier())] = _streamers.For(sync).GetStoredModel(sync);
    }

    // The text is complete before the wait, so changes made during the upload are not part of it.
    co_await _account.StoreProfile(JsonApi::Serialize(document), CurrentVersion);
    sync.SetLastSync(hash);
}

std::string ProfileRemoteProvider::GenerateRemoteData(const ProfileModel& profile) const {
    return JsonApi::Serialize(DocumentOf(profile, _streamers));
}

Shared<ProfileModel> ProfileRemoteProvider::GenerateRemoteProfile(int version, const std::string& data) const {
    if (!IsKnownVersion(version))
        return nullptr;
    // With CurrentVersion at 2, versions 0 and 1 take the legacy path, while 3 or -1 has already
    // been turned away.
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
        // An entry that the document lacks comes back with empty Data, and the answer for that
        // model is then null.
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
