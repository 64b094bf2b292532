/*
 * Finds which packed file holds an asset, brings that file into the disk cache and adds it to the
 * engine's assets. Acquire counts a holder, mounts the bundle if the catalog lists one, and then
 * runs the loader; Release takes the count back. Initialize must come first, since it sets the
 * HTTP client and the build id that goes into each location. A catalog update takes two calls:
 * CheckForCatalogUpdates keeps the newer text, and UpdateCatalogs puts it to use.
 */
#include "content/assets/AssetBundles.h"

#include "content/assets/Catalogs.h"
#include "content/network/Urls.h"
#include "core/Digest.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/Assets.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpClient.h"

namespace VORN::Tarnox {
namespace {

namespace fs = std::filesystem;

constexpr const char* CatalogFile = "catalog.json";
/// A bundle's file, in bytes, from 1: a larger download fails, and what the game shipped under its id stays in use.
constexpr size_t MaxBundleBytes = size_t{64} << 20;

fs::path BundleFolder() {
    return Platform::Folders::Cache() / "bundles";
}

// Cuts a key at '#', so "hero.glb#body" and "hero.glb" give the same id; a key without '#' is used
// whole.
std::string AssetOf(std::string_view key) {
    return AssetFile::IdOf(key.substr(0, key.find('#')));
}

} // namespace

fs::path AssetBundles::CatalogFolder() {
    return Platform::Folders::Persistent() / "asset_catalogs";
}

Task<> AssetBundles::Initialize(Shared<Platform::HttpClient> httpClient, std::string buildId) {
    _httpClient = std::move(httpClient);
    _buildId = std::move(buildId);
    // A stored catalog is read only if InternalIdTransform is already set, so it must be set
    // before this call.
    const auto stored = InternalIdTransform ? Platform::TryReadFile(CatalogFolder() / CatalogFile) : std::nullopt;
    if (!stored)
        co_return;
    try {
        // Parsed before the text is kept: if this throws, both fields stay as they were.
        _bundles = ParseCatalog(*stored);
        _catalog = *stored;
    } catch (const Exception& error) {
        EngineLog::Warning("Ignoring the stored asset catalog: " + error.Message());
    }
}

Task<Ref<Object>> AssetBundles::Acquire(std::string key, Loader load) {
    const std::string id = AssetOf(key);
    // Counted before anything is loaded, which is why a failed call needs its Release too.
    ++_holders[id];
    if (const auto bundle = _bundles.find(id); bundle != _bundles.end()) {
        try {
            co_await Mount(bundle->second);
        } catch (const Exception&) {
            // What the game shipped under this id is older, but better than nothing.
            if (!Assets::Contains(id))
                throw;
        }
    }
    // The loader gets the whole key, including any part after '#'.
    co_return Assets::Contains(id) ? load(key) : nullptr;
}

float AssetBundles::DownloadProgress(std::string_view key) const {
    const auto bundle = _bundles.find(AssetOf(key));
    if (bundle == _bundles.end())
        return 0;
    const auto download = _downloads.find(bundle->second.File);
    // A relaxed read is enough, since no other data is read on the strength of this number.
    return download == _downloads.end() ? 0 : download->second->load(std::memory_order_relaxed);
}

void AssetBundles::Release(std::string_view key) {
    const std::string id = AssetOf(key);
    if (--_holders[id] == 0)
        Assets::Unload(id);
}

// Takes the bundle by value, since the map it came from may be replaced or cleared while the
// download is awaited.
Task<> AssetBundles::Mount(Bundle bundle) {
    // The hash is the file name, so a changed bundle gets a new file, and one already there is
    // used without another download or digest.
    const fs::path file = BundleFolder() / bundle.Hash;
    if (!FileStorage(BundleFolder()).Exists(bundle.Hash)) {
        // The bundle goes to a file of its own as it comes, and takes its name once its digest holds.
        static int downloads = 0;
        // The counter gives two downloads of the same bundle within a run different files to write
        // to.
        const fs::path download = fs::path(file).concat(".download" + std::to_string(++downloads));
        fs::create_directories(BundleFolder());
        const auto progress = std::make_shared<std::atomic<float>>(0.f);
        _downloads[bundle.File] = progress;
        // Runs on every way out, a throw included, so a failed download leaves no progress entry
        // behind.
        const Finally forget([this, file = bundle.File] { _downloads.erase(file); });
        const auto response = co_await _httpClient->Send({.Url = AddressOf(bundle.File, ResourceLocation::Kind::Bundle),
                                                          .MaxBodyBytes = MaxBundleBytes,
                                                          .BodyFile = download,
                                                          .Progress = progress});
        const auto bytes = response.IsSuccessStatusCode() ? Platform::TryReadFile(download) : std::nullopt;
        std::error_code ignored;
        if (!bytes || ToHex(Sha1(*bytes)) != bundle.Hash) {
            fs::remove(download, ignored);
            throw AssetException(Format("the bundle '{0}' is missing or damaged", bundle.File));
        }
        fs::rename(download, file);
    }
    // Each mount renews the time that ClearBundlesUnusedFor takes as the last use.
    fs::last_write_time(file, fs::file_time_type::clock::now());
    Assets::AddFile(bundle.File, file);
}

Task<std::vector<std::string>> AssetBundles::CheckForCatalogUpdates(CancellationToken token) {
    const std::string address = AddressOf(CatalogFile, ResourceLocation::Kind::Catalog);
    if (!Network::IsWebAddress(address))
        co_return {};
    const Platform::HttpResponse response = co_await _httpClient->Send({.Url = address}, token);
    if (!response.IsSuccessStatusCode())
        throw IOException(Format("{0} answered {1}", address, response.StatusCode));
    // The texts are compared as they stand, so even a change of spacing counts as a newer catalog.
    if (response.Body == _catalog)
        co_return {};
    _newerCatalog = response.Body;
    co_return {address};
}

Task<> AssetBundles::UpdateCatalogs() {
    // Parsed before the write, and written before the swap, so a malformed text or a failed write
    // leaves the catalog in use unchanged.
    auto bundles = ParseCatalog(_newerCatalog);
    co_await FileStorage(CatalogFolder()).WriteTransactional(CatalogFile, Convert::ToStream(_newerCatalog), {});
    _bundles = std::move(bundles);
    _catalog = _newerCatalog;
}

void AssetBundles::ClearBundlesUnusedFor(int seconds) const {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::seconds(seconds);
    std::error_code ignored;
    // With the error code, a missing folder gives an empty loop instead of a throw. For 3600
    // seconds, files last written over an hour ago go, leftover downloads among them.
    for (const fs::directory_entry& file : fs::directory_iterator(BundleFolder(), ignored)) {
        if (file.last_write_time(ignored) < oldest)
            fs::remove(file, ignored);
    }
}

void AssetBundles::ClearBundles() {
    std::error_code ignored;
    fs::remove_all(BundleFolder(), ignored);
    _bundles.clear();
    // With the text gone, the next check reports the network's catalog as newer even if it is the
    // same one.
    _catalog.clear();
}

std::map<std::string, AssetBundles::Bundle> AssetBundles::ParseCatalog(std::string_view json) {
    std::map<std::string, Bundle> bundles;
    for (const auto& [file, hash] : AssetCatalogs::AssetCatalogsJson::Deserialize(json)) {
        // The hash later names the cached file and is compared with the digest, so text that is
        // not hex is refused here.
        if (!FromHex(hash))
            throw FormatException(Format("The bundle '{0}' has no hash.", file));
        // When two files give the same id, the one read later replaces the earlier.
        bundles[AssetFile::IdOf(AssetFile(file).Name)] = {file, hash};
    }
    return bundles;
}

std::string AssetBundles::AddressOf(std::string_view resource, ResourceLocation::Kind kind) const {
    const ResourceLocation location{
        Format("vorn://tarnox/{0}/{1}/{2}", _buildId, AssetCatalogs::DefaultContentTag, resource), kind};
    // Without a transform, the internal id itself serves as the address.
    return InternalIdTransform ? InternalIdTransform(location) : location.InternalId;
}

} // namespace VORN::Tarnox
