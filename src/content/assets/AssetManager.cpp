/*
 * Hands out one request per lower-case id and owns them all, together with the loading slots, the
 * bundles and the temporary storage they work with. A request is made on first demand and stays in
 * the map; unloading drops only its asset, so pointers to it hold as long as the manager. Requests
 * take a slot from here to load, then report back through the queue, which also decides whether
 * `IsLoading` is true.
 */
#include "content/assets/AssetManager.h"

#include "content/assets/AssetBundles.h"
#include "content/assets/AssetCatalogsRequest.h"
#include "content/assets/AssetManagerSettings.h"
#include "content/assets/Catalogs.h"
#include "content/assets/ExternalAssetRequest.h"
#include "content/assets/SpriteAtlasRequest.h"
#include "content/assets/SpriteAtlasRequestResolver.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/environments/Details.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"
#include "platform/Folders.h"
#include "records/accounts/MetaPlayer.h"
#include "records/accounts/SocialProviderID.h"

namespace VORN::Tarnox {

namespace {

// The limit itself is not slow: a successful load of 1000 ms goes untracked, one of 1001 ms is
// tracked.
constexpr int64_t SlowLoadMilliseconds = 1000;

// A semaphore without slots would let no load begin, so 0 or a negative setting gives 5. The value
// is read when the manager is built; later changes to the setting do not resize the slots.
int ConcurrentLoads() {
    const int configured = Settings::Fetch<AssetManagerSettings>()->MaxConcurrentLoads;
    return configured >= 1 ? configured : AssetManagerSettings::DefaultConcurrentLoads;
}

AssetManager* instance = nullptr; // Not destroyed at exit: loaders in other statics release into it then.

} // namespace

AssetManager& AssetManager::Instance() {
    if (!instance) {
        instance = new AssetManager;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

AssetManager::AssetManager()
    : _logger(LogChannels::Engine("AssetManager", LogLevel::Error | LogLevel::Warning)),
      _pictureSemaphore(ConcurrentLoads()), _defaultSemaphore(ConcurrentLoads()),
      _bundles(std::make_unique<AssetBundles>()),
      _spriteAtlasRequestResolver(std::make_unique<SpriteAtlasRequestResolver>(_logger)),
      _tempStorage(New<FileStorage>(Platform::Folders::Cache() / "temp_session_files", _logger)) {}

// Defined here because the header only declares the types behind the two `unique_ptr` members, and
// deleting them needs the full types.
AssetManager::~AssetManager() = default;

Task<> AssetManager::Initialize(Shared<Platform::HttpClient> httpClient) {
    _httpClient = httpClient;
    const std::string buildId = Build::Details::Instance()->BuildIdentifier;
    // Set before the bundles initialize. A local build keeps its internal ids untransformed.
    if (buildId != AssetCatalogs::LocalBuildId)
        Bundles().InternalIdTransform = &AssetCatalogs::CDN::InternalIdTransformFunc;
    return WhenAll({_tempStorage->Prune({}, {}), Bundles().Initialize(httpClient, buildId)});
}

Ref<AssetRequest> AssetManager::GetRequest(std::string_view assetId, AssetType type) {
    if (assetId.empty()) {
        _logger.Warning("Trying to request a null assetId");
        return nullptr;
    }
    // `Hero` and `hero` reach the same entry. For an id that is already present, `type` is ignored
    // and the first one stays.
    auto& [key, request] = *_assetRequests.try_emplace(ToLower(assetId)).first;
    if (!request)
        request = std::make_unique<AssetCatalogsRequest>(*this, key, type);
    return request.get();
}

Ref<AssetRequest> AssetManager::GetExternalRequest(std::string_view assetId, std::string_view url, AssetType type) {
    if (url.empty() || assetId.empty()) {
        _logger.Warning(url.empty() ? "Trying to request a null url" : "Trying to request a null assetId");
        return nullptr;
    }
    // Shares the map with the catalog requests, so an id that is already known keeps its first
    // source, and the new URL and type are ignored.
    auto& request = _assetRequests[ToLower(assetId)];
    if (!request)
        request = std::make_unique<ExternalAssetRequest>(*this, std::string(assetId), std::string(url), type);
    return request.get();
}

void AssetManager::ReleaseRequest(std::string_view assetId, IAssetClient* client) {
    if (assetId.empty())
        return _logger.Warning("Trying to release a null assetId");
    // Looks the id up without creating it, unlike `GetRequest`, so that releasing an unknown id
    // leaves no entry behind.
    const auto found = _assetRequests.find(ToLower(assetId));
    if (found == _assetRequests.end())
        return _logger.WarningFormat("Releasing a client that was never requested - {0} - {1}", assetId,
                                     client ? client->Identifier : "");
    found->second->RemoveClient(client);
}

void AssetManager::ReleaseRequest(SocialProviderID provider, const MetaPlayer& metaPlayer, IAssetClient* client) {
    // Finds the request only if it was made under this same pattern of provider, underscore and
    // uid.
    ReleaseRequest(ToLower(Format("{0}_{1}", provider, metaPlayer.uid)), client);
}

AsyncSemaphore& AssetManager::GetSemaphore(const AssetType& type) {
    // With separate slots, a long run of pictures cannot hold up the other types.
    return type.Is<Texture>() || type.Is<Sprite>() ? _pictureSemaphore : _defaultSemaphore;
}

void AssetManager::LoadSpriteAtlas(std::string_view key) {
    _spriteAtlasRequestResolver->Load(key);
}

void AssetManager::ClearCache() {
    // The limit of 604,800 seconds is seven days.
    Bundles().ClearBundlesUnusedFor(CacheExpiration);
}

bool AssetManager::IsLoading() const {
    // A request that has resolved but not told its clients no longer has a loading status, so the
    // queue is asked too. Loads that every client has left do not count.
    return _queue.HasCompletions() || std::ranges::any_of(_assetRequests, [](const auto& entry) {
               const RequestStatus status = entry.second->Status();
               return (status == RequestStatus::WaitingForLoadingSlot || status == RequestStatus::Loading) &&
                      entry.second->HasClients();
           });
}

void AssetManager::TrackCompletion(const AssetRequest& request) const {
    const bool success = request.Status() == RequestStatus::Completed;
    // A failure is never filtered by its time, however quick it was.
    if (success && request.GetElapsedTime() <= SlowLoadMilliseconds)
        return;
    if (const auto general = GameDataManager::Instance().General(); general && general->TrackAssetLoadingEvents)
        OnLoadTracked.Raise(request);
}

// Repeats the states of the enum in `AssetRequest.h`, in the same order; a state added there is
// not listed until it is named here too.
VORN_ENUM(RequestStatus, Idle, WaitingForLoadingSlot, Loading, Completed, Failed);

} // namespace VORN::Tarnox
