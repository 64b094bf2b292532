#pragma once

#include "content/assets/AssetCompletionQueue.h"
#include "content/assets/AssetRequest.h"
#include "content/assets/AssetType.h"
#include "content/assets/IAssetClient.h"
#include "core/Event.h"
#include "foundation/logging/Log.h"

#include <unordered_map>

namespace VORN {
class IStorage;
namespace Platform {
class HttpClient;
}
} // namespace VORN

namespace VORN::Tarnox {

class AssetBundles;
class SpriteAtlasRequestResolver;
struct MetaPlayer;
enum class SocialProviderID;

/// Keeps one shared request for each asset id, whatever its case, from the catalogs or from a URL. Features use it
/// through `AbstractAssetLoader` and `AbstractAssetLoaderGroup`. Main thread only.
class AssetManager {
public:
    /// Seconds for which a downloaded bundle is kept unused.
    static constexpr int CacheExpiration = 604'800;

    static AssetManager& Instance();
    /// At the end of the game, which takes its requests along.
    ~AssetManager();

    void PreInitialize() {}
    /// The bundles and catalogs that the catalog requests load from. Lives as long as this manager.
    AssetBundles& Bundles() { return *_bundles; }
    /// Needed before any download; assets that ship with the game load without it.
    Task<> Initialize(Shared<Platform::HttpClient> httpClient);
    /// Tells clients their outcomes and unloads what has none left. Call it once a frame.
    void Update() { _queue.Process(); }

    /// The id's request, of whatever kind and type it was first made. Loads nothing. Null for an empty id.
    template <class T>
    Ref<AssetRequest> GetRequest(std::string_view assetId) {
        return GetRequest(assetId, AssetType::Of<T>());
    }
    Ref<AssetRequest> GetRequest(std::string_view assetId, AssetType type);
    /// The same for a `Texture`, `Sprite` or `TextAsset` at a web address.
    template <class T>
    Ref<AssetRequest> GetExternalRequest(std::string_view assetId, std::string_view url) {
        return GetExternalRequest(assetId, url, AssetType::Of<T>());
    }
    Ref<AssetRequest> GetExternalRequest(std::string_view assetId, std::string_view url, AssetType type);
    void ReleaseRequest(std::string_view assetId, IAssetClient* client);
    /// For an asset requested under the id "{provider}_{uid}" of a player at a sign-in provider.
    void ReleaseRequest(SocialProviderID provider, const MetaPlayer& metaPlayer, IAssetClient* client);

    /// Pictures share one set of loading slots, and all other types another.
    AsyncSemaphore& GetSemaphore(const AssetType& type);
    /// Starts loading the atlas, which then stays.
    void LoadSpriteAtlas(std::string_view key);
    /// Drops the downloaded bundles that have expired.
    void ClearCache();
    /// Whether something that was asked for is still on its way: a load with clients that has begun and is not done,
    /// or an outcome not yet told. A screen whose images are loaded shows whole.
    bool IsLoading() const;

    /// A request that ended in failure or was slow, when the game data asks for those to be tracked (analytics
    /// reports them).
    Event<const AssetRequest&> OnLoadTracked;

private:
    friend class AssetRequest;
    friend class ExternalAssetRequest;

    AssetManager();
    /// Raises `OnLoadTracked` for a load that failed or was slow, when the game data asks for that.
    void TrackCompletion(const AssetRequest& request) const;

    Log _logger;
    AssetCompletionQueue _queue;
    AsyncSemaphore _pictureSemaphore;
    AsyncSemaphore _defaultSemaphore;
    Shared<Platform::HttpClient> _httpClient;
    std::unique_ptr<AssetBundles> _bundles;
    std::unique_ptr<SpriteAtlasRequestResolver> _spriteAtlasRequestResolver;
    Shared<IStorage> _tempStorage; ///< Downloads, until the next start.
    std::unordered_map<std::string, std::unique_ptr<AssetRequest>> _assetRequests;
};

} // namespace VORN::Tarnox
