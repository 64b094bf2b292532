#pragma once

#include "core/Task.h"
#include "engine/scene/Object.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>

namespace VORN::Platform {
class HttpClient;
}

namespace VORN::Tarnox {

/// Where a catalog or a bundle is found.
struct ResourceLocation {
    enum class Kind { Catalog, Text, Bundle };

    std::string InternalId; ///< "vorn://project/identifier/version/resource", or a web address.
    Kind ResourceType = Kind::Bundle;
};

/// Loads assets by key: from the content network when its catalog lists the key, else from those that ship with the
/// game. It counts who holds each, and unloads it after the last. Main thread only.
///
/// The network's catalog is one JSON object that maps the names of packed files, such as "hero.glb", to their SHA-1.
/// Each such file is a bundle: downloaded when first needed, checked and cached. `AssetManager` owns the one that the
/// game uses (`AssetManager::Instance().Bundles()`).
class AssetBundles {
public:
    using Loader = Ref<Object> (*)(std::string_view id);

    /// Holds the catalog that was last downloaded.
    static std::filesystem::path CatalogFolder();

    Task<> Initialize(Shared<Platform::HttpClient> httpClient, std::string buildId);

    /// Null for an unknown key. However it ends, pair it with a `Release`.
    Task<Ref<Object>> Acquire(std::string key, Loader load);
    /// The share, from 0 to 1, of the bundle that holds the key that has downloaded so far; 0 while none downloads.
    float DownloadProgress(std::string_view key) const;
    void Release(std::string_view key);

    /// The ids of the catalogs that the network has in another state; none while no address leads to it.
    Task<std::vector<std::string>> CheckForCatalogUpdates(CancellationToken token);
    /// Stores and uses what the last check found.
    Task<> UpdateCatalogs();

    void ClearBundlesUnusedFor(int seconds) const;
    /// Deletes all bundles, and stops using the downloaded catalog.
    void ClearBundles();

    /// Turns a location into the address to load from.
    std::function<std::string(const ResourceLocation&)> InternalIdTransform;

    struct Bundle {
        std::string File;
        std::string Hash;
    };

    /// The bundles of a catalog's text, by asset id. Throws `FormatException` for one that is no catalog.
    static std::map<std::string, Bundle> ParseCatalog(std::string_view json);

private:
    std::string AddressOf(std::string_view resource, ResourceLocation::Kind kind) const;
    Task<> Mount(Bundle bundle);

    Shared<Platform::HttpClient> _httpClient;
    std::string _buildId;
    std::map<std::string, Bundle> _bundles; ///< By asset id.
    std::string _catalog;                   ///< The text that `_bundles` was read from.
    std::string _newerCatalog;
    std::map<std::string, int> _holders; ///< By asset id, which the keys of its sub-assets share.
    /// The bundles on their way, by file, with the share of each that has come.
    std::map<std::string, std::shared_ptr<std::atomic<float>>, std::less<>> _downloads;
};

} // namespace VORN::Tarnox
