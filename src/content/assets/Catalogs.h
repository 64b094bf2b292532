#pragma once

#include "core/Task.h"
#include "foundation/logging/Log.h"

#include <map>
#include <string>

namespace VORN {
class IStorage;
namespace Tarnox {
struct ResourceLocation;
}
} // namespace VORN

namespace VORN::AssetCatalogs {

/// The build that ships all its assets and never asks the content network.
inline constexpr std::string_view LocalBuildId = "local";
/// The content tag of a build for which the client manifest names none.
inline constexpr std::string_view DefaultContentTag = "1.0.0";

/// Addresses on the content network. Each part is escaped, and ".." is refused with `ArgumentException`.
class CDN {
public:
    static constexpr std::string_view DefaultBaseURI = "https://cdn.tarnox.example/v1.0";

    /// Takes the place of the version in every address from now on. A blank tag forces none.
    static void SetForceCatalogTag(std::string tag);
    /// Rewrites "vorn://project/identifier/version/resource"; anything else stays.
    static std::string InternalIdTransformFunc(const Tarnox::ResourceLocation& location);
    static std::string URLForCatalog(std::string_view project, std::string_view identifier, std::string_view version,
                                     std::string_view resource);
    static std::string URLForBundle(std::string_view project, std::string_view identifier, std::string_view version,
                                    std::string_view resource);
    static std::string FormatBaseURI(std::string_view uri);
};

/// Keeps the downloaded catalogs in step with the content tag that the client manifest gives for this build.
class Catalogs {
public:
    enum class CatalogUpdateStatus { None, ExpiredData, ContentTag, NewBuild, LocalBuild };

    static Task<CatalogUpdateStatus> GetCatalogUpdateStatus(std::string buildId, std::string contentTag,
                                                            CancellationToken ctx = {}, Log log = {});
    /// Stores the tag only when it succeeds, so that the next start tries again.
    static Task<> Update(std::string buildId, std::string contentTag, CancellationToken ctx = {}, Log log = {});
    static Task<> UpdateStoredContentTag(Log log, std::string buildId, std::string contentTag,
                                         CancellationToken ctx = {});
    /// Deletes every downloaded catalog and bundle.
    static void DeleteCache(const Log& log = {});
};

using TextMap = std::map<std::string, std::string>;

namespace AssetCatalogsJson {

std::string Serialize(const TextMap& value);
/// Throws `FormatException`.
TextMap Deserialize(std::string_view json);

} // namespace AssetCatalogsJson

} // namespace VORN::AssetCatalogs
