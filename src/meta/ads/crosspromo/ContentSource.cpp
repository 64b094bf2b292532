/*
 * Sorts a content address into web, local file or refused, and fetches the bytes of the first two.
 * `Fetch` always goes through `Classify`, so a local file is read only if it lies in the built-in
 * or persistent folder. Both routes share one size limit, and the refusals here are thrown as
 * `IOException`.
 */
#include "meta/ads/crosspromo/ContentSource.h"

#include "content/network/HttpRequester.h"
#include "content/network/IHttpRequester.h"
#include "core/Exception.h"
#include "core/Text.h"
#include "meta/ads/crosspromo/CrossPromoManager.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <filesystem>
#include <fmt/format.h>

namespace VORN::CrossPromo {

namespace {

// Compares whole path parts, not characters: with the root /data/app, /data/app/a.png is inside
// but /data/app2/a.png is not, as "app" differs from "app2". The file must already be in canonical
// form.
bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    if (error || root.empty())
        return false;
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

} // namespace

ContentSource::Kind ContentSource::Classify(std::string_view address) {
    if (address.empty() || std::ranges::any_of(address, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }))
        return Kind::Refused;
    // Lowered for the scheme test only; the path below keeps its case.
    const std::string lower = ToLower(address);
    if (lower.starts_with("https://") || lower.starts_with("http://"))
        return Kind::Web;
    const std::filesystem::path path(address);
    // A relative path would depend on the working directory.
    if (!path.is_absolute())
        return Kind::Refused;
    std::error_code error;
    // Resolves links and dots before the comparison, so /data/app/../x.png is judged as
    // /data/x.png and falls outside /data/app.
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error)
        return Kind::Refused;
    return Inside(file, Platform::Folders::BuiltIn()) || Inside(file, Platform::Folders::Persistent()) ? Kind::LocalFile
                                                                                                       : Kind::Refused;
}

Task<std::string> ContentSource::Fetch(std::string address) {
    switch (Classify(address)) {
    // Encoded because a refused address may hold control bytes, which would garble the message.
    case Kind::Refused: throw IOException("Refused content address " + PercentEncode(address));
    case Kind::LocalFile: {
        std::error_code error;
        const auto size = std::filesystem::file_size(address, error);
        if (error)
            throw IOException("No content file at " + address);
        // Checked before reading, so an oversized file is never loaded into memory.
        if (size > MaxContentBytes)
            throw IOException(fmt::format("Content of {} bytes is beyond the limit at {}", size, address));
        std::optional<std::string> bytes = Platform::TryReadFile(address);
        if (!bytes)
            throw IOException("Could not read " + address);
        co_return std::move(*bytes);
    }
    case Kind::Web: break;
    }

    const std::shared_ptr<Network::IHttpRequester> requester = CrossPromoManager::Instance().Requester();
    if (!requester)
        throw IOException("No connection for " + address);
    Platform::HttpResponse response = co_await requester->Request({.Url = address});
    if (!response.IsSuccessStatusCode())
        throw IOException(fmt::format("The server answered {}", response.StatusCode));
    // Applies to the body already received; exactly `MaxContentBytes` still passes.
    if (response.Body.size() > MaxContentBytes)
        throw IOException(fmt::format("Content of {} bytes is beyond the limit", response.Body.size()));
    co_return std::move(response.Body);
}

} // namespace VORN::CrossPromo
