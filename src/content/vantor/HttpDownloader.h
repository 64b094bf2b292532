/*
 * Declares the functions that build the service's addresses and the downloader that fetches from
 * them over HTTP. A caller builds an address first and passes the finished text to the downloader,
 * which knows nothing of games or sets.
 */
#pragma once

#include "content/network/IHttpRequester.h"
#include "content/vantor/IDownloader.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"

namespace VORN::Vantor {

/// The service's addresses. All but the host is escaped; "." and ".." are refused with `ArgumentException`.
namespace URL {

// The parameters are all views of the same type, so the compiler does not notice swapped
// arguments; their order is the order of the path segments.
std::string ForClientManifest(std::string_view hostname, std::string_view game, std::string_view version,
                              std::string_view platform, std::string_view secret);
std::string ForClientManifestVariant(std::string_view hostname, std::string_view game, std::string_view version,
                                     std::string_view platform, std::string_view secret, std::string_view variant);
std::string ForGamedataManifest(std::string_view hostname, std::string_view game, std::string_view key);
// The key is that of the set, not the object's own hash.
std::string ForGamedataObject(std::string_view hostname, std::string_view game, std::string_view key,
                              std::string_view filename);
std::string ForGamedataReference(std::string_view hostname, std::string_view game, std::string_view reference);

} // namespace URL

class HttpDownloader final : public IDownloader {
public:
    HttpDownloader(Log logger, Shared<Network::IHttpRequester> requester)
        : _logger(std::move(logger)), _requester(std::move(requester)) {}

    Task<std::string> Download(std::string url, CancellationToken ct) override;
    Task<std::optional<std::string>> TryDownload(std::string url, CancellationToken ct) override;

private:
    // Does the work of both public methods. When the flag is true, 403 and 404 give an empty
    // optional; when it is false, they throw.
    Task<std::optional<std::string>> Get(std::string url, bool missingIsAnAnswer, CancellationToken ct);

    Log _logger;
    // Shared ownership keeps the requester alive for as long as this downloader exists.
    Shared<Network::IHttpRequester> _requester;
};

} // namespace VORN::Vantor
