/*
 * Builds addresses on the content network and brings the downloaded catalogs up to a build's
 * content tag. `Update` checks for newer catalogs, fetches them if there are some, and then
 * records the tag through `BuildContentVersionService`; `GetCatalogUpdateStatus` compares that
 * record with the tag it is given. The JSON functions at the end turn the recorded map into text
 * and back for `BuildContentVersionReadWriter`.
 */
#include "content/assets/Catalogs.h"

#include "content/assets/AssetBundles.h"
#include "content/assets/AssetManager.h"
#include "content/assets/BuildContentVersionService.h"
#include "content/network/Urls.h"
#include "core/Text.h"
#include "foundation/storage/FileStorage.h"
#include "foundation/storage/IStorage.h"

#include <nlohmann/json.hpp>

namespace VORN::AssetCatalogs {

namespace {

using Tarnox::AssetManager;
constexpr std::string_view LocationScheme = "vorn://";

// Shared by the whole process and read each time an address is built, so addresses built before a
// change keep their old version. Empty means that none is forced.
std::string forceCatalogTag;

std::string URLFor(std::string_view kind, std::string_view project, std::string_view identifier,
                   std::string_view version, std::string_view resource) {
    using Network::EscapeSegment;
    // The kind goes between identifier and version, unlike in the parameter list: kind "bundle",
    // project "p", identifier "ios", version "7" and resource "ui/a.bin" give
    // "p/ios/bundle/7/ui/a.bin" after the base. With "8" forced, the "7" becomes "8".
    return Format("{0}/{1}/{2}/{3}/{4}/{5}", CDN::FormatBaseURI(CDN::DefaultBaseURI), EscapeSegment(project),
                  EscapeSegment(identifier), kind, EscapeSegment(forceCatalogTag.empty() ? version : forceCatalogTag),
                  Network::EscapePath(resource));
}

std::string Line(std::string_view text) {
    return "AssetCatalogs.Catalogs: " + std::string(text);
}

// Callers see an `IOException` that carries the first error as its cause. What does not derive
// from `Exception` passes through unchanged.
Task<std::vector<std::string>> CheckCatalogs(CancellationToken ctx, Log log) {
    try {
        co_return co_await AssetManager::Instance().Bundles().CheckForCatalogUpdates(ctx);
    } catch (const Exception& error) {
        log.Info(Line("CheckForCatalogUpdates failed " + error.Message()));
        throw IOException(Line("CheckForCatalogUpdates failed"), std::current_exception());
    }
}

// `catalogs` serves only the log lines: the bundles' own `UpdateCatalogs` is not told which ones
// to fetch.
Task<> UpdateCatalogs(std::vector<std::string> catalogs, Log log) {
    try {
        co_await AssetManager::Instance().Bundles().UpdateCatalogs();
    } catch (const std::exception&) {
        log.Info(Line("Updating catalogs has failed"));
        throw IOException(Line("Updating catalogs has failed"), std::current_exception());
    }
    log.Info(Line("The following catalog handles have been updated:"));
    for (const std::string& catalog : catalogs)
        log.Info(" * " + catalog);
}
} // namespace

void CDN::SetForceCatalogTag(std::string tag) {
    forceCatalogTag = IsBlank(tag) ? "" : std::move(tag);
}

std::string CDN::InternalIdTransformFunc(const Tarnox::ResourceLocation& location) {
    const std::string& id = location.InternalId;
    if (!id.starts_with(LocationScheme))
        return id;
    // With "p/ios/7/ui/a.bin" after the scheme there are five parts: the first three are project,
    // identifier and version, and the rest is joined again to "ui/a.bin". Fewer than four parts
    // leave no resource, so the id stays as it is.
    const auto parts = Split(id.substr(LocationScheme.size()), '/');
    if (parts.size() < 4)
        return id;
    const auto build = location.ResourceType == Tarnox::ResourceLocation::Kind::Bundle ? URLForBundle : URLForCatalog;
    return build(parts[0], parts[1], parts[2], Join(std::span(parts).subspan(3), "/"));
}

std::string CDN::URLForCatalog(std::string_view project, std::string_view identifier, std::string_view version,
                               std::string_view resource) {
    return URLFor("catalog", project, identifier, version, resource);
}

std::string CDN::URLForBundle(std::string_view project, std::string_view identifier, std::string_view version,
                              std::string_view resource) {
    return URLFor("bundle", project, identifier, version, resource);
}

std::string CDN::FormatBaseURI(std::string_view uri) {
    // `URLFor` puts its own slash after the base, so one left here would be doubled.
    return TrimEnd(uri, "/");
}

Task<Catalogs::CatalogUpdateStatus> Catalogs::GetCatalogUpdateStatus(std::string buildId, std::string contentTag,
                                                                     CancellationToken ctx, Log log) {
    // A new service for each call reads the file again, and so sees a tag that `Update` has stored
    // since.
    BuildContentVersionService versions(log);
    const std::string stored = co_await versions.GetBuildContentTag(buildId, ctx);
    // Asked before the local build is, so a local build without a stored tag counts as new too.
    if (stored.empty())
        co_return CatalogUpdateStatus::NewBuild;
    if (buildId == LocalBuildId)
        co_return CatalogUpdateStatus::LocalBuild;
    co_return stored == contentTag ? CatalogUpdateStatus::None : CatalogUpdateStatus::ContentTag;
}

Task<> Catalogs::Update(std::string buildId, std::string contentTag, CancellationToken ctx, Log log) {
    co_await Yield();
    // An empty stored tag means a new build to `GetCatalogUpdateStatus`, so an empty one must not
    // be recorded. The task ends normally here, and only the log tells of it.
    if (buildId.empty() || contentTag.empty()) {
        log.Error(Line("Trying to Update AssetCatalogs catalogs with empty ") +
                  (buildId.empty() ? "buildId" : "contentTag"));
        co_return;
    }
    try {
        log.Info(Line("Updating catalogs... Content Version: " + contentTag));
        const std::vector<std::string> catalogs = co_await CheckCatalogs(ctx, log);
        if (!catalogs.empty())
            co_await UpdateCatalogs(catalogs, log);
        // Runs also when the check found nothing newer; otherwise the build would go on counting
        // as new.
        co_await UpdateStoredContentTag(log, buildId, contentTag, ctx);
        if (catalogs.empty())
            log.Info(Line("CheckForCatalogUpdates found not catalog to update"));
    } catch (...) {
        log.Error(Line("Error while updating catalogs"));
        throw;
    }
}

Task<> Catalogs::UpdateStoredContentTag(Log log, std::string buildId, std::string contentTag, CancellationToken ctx) {
    BuildContentVersionService versions(log);
    const std::string stored = co_await versions.GetBuildContentTag(buildId, ctx);
    if (stored.empty() || !EqualsIgnoreCase(stored, contentTag))
        co_await versions.AddBuildContentTag(buildId, contentTag, ctx);
}

void Catalogs::DeleteCache(const Log& log) {
    AssetManager::Instance().Bundles().ClearBundles();
    std::error_code error;
    // With an error code `exists` does not throw; if the folder cannot be examined it answers
    // false, and the method ends here.
    if (!std::filesystem::exists(Tarnox::AssetBundles::CatalogFolder(), error))
        return log.Info(Line("Catalogs Directory does not exist"));
    log.Info(Line("Deleting Catalogs Directory"));
    // A failure is logged and not thrown. Whatever was removed before it stays removed.
    std::filesystem::remove_all(Tarnox::AssetBundles::CatalogFolder(), error);
    if (error)
        log.Error(Line("Error trying to Delete Catalogs Directory " + error.message()));
}

std::string AssetCatalogsJson::Serialize(const TextMap& value) {
    return nlohmann::json(value).dump();
}

// Valid JSON of another shape, such as a list or an object with a number as a value, fails in
// `get` and gives the same `FormatException` as broken text.
TextMap AssetCatalogsJson::Deserialize(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<TextMap>();
    } catch (const nlohmann::json::exception& error) {
        throw FormatException(error.what());
    }
}

} // namespace VORN::AssetCatalogs
