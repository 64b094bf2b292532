/*
 * Builds the service's addresses and downloads from them, turning HTTP statuses into results or
 * typed exceptions. The address functions differ only in the parts they give to one shared
 * builder. Both public downloads run through Get, where a flag decides whether 403 and 404 are an
 * empty result or an error. Get masks the address first, and only the masked form enters its
 * messages and log lines. Network failures are logged there and then passed on to the caller.
 */
#include "content/vantor/HttpDownloader.h"

#include "content/network/HttpRequester.h"
#include "content/network/NetworkException.h"
#include "content/network/OfflineException.h"
#include "content/network/Urls.h"
#include "content/vantor/NotfoundException.h"
#include "core/Format.h"
#include "core/Text.h"

namespace VORN::Vantor {

namespace {

// Joins the segments with slashes, each escaped on its own, and puts the file last. Segments "g"
// and "k" with file "manifest.json" give the path "/v1.0/g/k/manifest.json". The file goes through
// the path escape, not the segment escape.
std::string Address(std::string_view hostname, std::initializer_list<std::string_view> segments,
                    std::string_view file) {
    return Format("https://{0}/v1.0/{1}/{2}", hostname, Join(segments, "/", &Network::EscapeSegment),
                  Network::EscapePath(file));
}

/// The standard name of a status, or its number when it has none. Sorted by status.
std::string StatusName(int status) {
    // The binary search below relies on ascending numbers; an entry added out of order could hide
    // itself or others.
    static constexpr std::pair<int, std::string_view> Names[] = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {102, "Processing"},
        {103, "EarlyHints"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {207, "MultiStatus"},
        {208, "AlreadyReported"},
        {226, "IMUsed"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {306, "Unused"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    // Finds the first entry whose status is not below the one sought, which need not be an exact
    // match.
    const auto known = std::ranges::lower_bound(Names, status, {}, [](const auto& entry) { return entry.first; });
    // The end test must come before the entry is read. 404 gives "NotFound"; 418 lands on the
    // entry for 421 and gives "418"; 599 runs past the end and gives "599".
    return known != std::end(Names) && known->first == status ? std::string(known->second) : std::to_string(status);
}

// Never returns, so callers need no code after it. It expects an address that is already masked,
// since the text goes into the exception message as it is.
[[noreturn]] void ThrowForStatus(const std::string& url, const Platform::HttpResponse& response) {
    const int status = response.StatusCode;
    const std::string message = "Failed downloading: " + url + ", reason: " + response.ReasonPhrase;
    // 403 counts as missing just like 404, so a caller cannot tell the two apart by exception
    // type.
    if (status == 403 || status == 404)
        throw NotfoundException(message);
    if (status == 502 || status == 503)
        throw Network::OfflineException(message);
    // Only this general case puts the status into the message; for the cases above, the exception
    // type carries the meaning.
    throw Network::NetworkException(
        Format("Failed downloading: {0}, status: {1} reason: {2}", url, StatusName(status), response.ReasonPhrase));
}
} // namespace

std::string URL::ForClientManifest(std::string_view hostname, std::string_view game, std::string_view version,
                                   std::string_view platform, std::string_view secret) {
    // The secret becomes a path segment, which is why Get must mask an address before showing it.
    return Address(hostname, {game, version, platform, secret}, "manifest.json");
}

std::string URL::ForClientManifestVariant(std::string_view hostname, std::string_view game, std::string_view version,
                                          std::string_view platform, std::string_view secret,
                                          std::string_view variant) {
    // The variant adds one more segment after the secret; an empty one would still add its slash,
    // so the plain form is a separate function.
    return Address(hostname, {game, version, platform, secret, variant}, "manifest.json");
}

std::string URL::ForGamedataManifest(std::string_view hostname, std::string_view game, std::string_view key) {
    return Address(hostname, {game, key}, "manifest.json");
}

std::string URL::ForGamedataObject(std::string_view hostname, std::string_view game, std::string_view key,
                                   std::string_view filename) {
    // Shares the manifest's prefix, so a set's objects lie beside its "manifest.json".
    return Address(hostname, {game, key}, filename);
}

std::string URL::ForGamedataReference(std::string_view hostname, std::string_view game, std::string_view reference) {
    // The reference takes the place of the file directly below the game, with no key segment and
    // no "manifest.json".
    return Address(hostname, {game}, reference);
}

Task<std::string> HttpDownloader::Download(std::string url, CancellationToken ct) {
    // The dereference relies on the false flag: Get gives an empty optional only when the flag is
    // true, and otherwise returns a body or throws.
    co_return *co_await Get(std::move(url), false, ct);
}

Task<std::optional<std::string>> HttpDownloader::TryDownload(std::string url, CancellationToken ct) {
    return Get(std::move(url), true, ct);
}

Task<std::optional<std::string>> HttpDownloader::Get(std::string url, bool missingIsAnAnswer, CancellationToken ct) {
    // Made before the request so that the handler below can use it too. The real address goes only
    // to the requester.
    const std::string shown = Network::MaskSecret(url);
    try {
        Platform::HttpResponse response = co_await _requester->Request({.Url = url}, ct);
        // Must precede the success test, which would turn these two statuses into an exception.
        if (missingIsAnAnswer && (response.StatusCode == 403 || response.StatusCode == 404))
            co_return std::nullopt;
        if (!response.IsSuccessStatusCode())
            ThrowForStatus(shown, response);
        // The body is a member, so without the explicit move it would be copied.
        co_return std::move(response.Body);
    } catch (const Network::NetworkException& error) {
        // Checked before logging, so that a cancelled download leaves no error in the log and ends
        // as a cancellation.
        ct.ThrowIfCancellationRequested(); // The requester calls the caller's own cancellation a time-out.
        // The reference is polymorphic, so typeid names the actual derived exception, not the base
        // caught here.
        _logger.ErrorFormat("Failed downloading: {0}, type: {1}, message: {2}", shown, Demangle(typeid(error).name()),
                            error);
        // A bare throw keeps the derived type, which callers need to tell failures apart; throwing
        // the caught reference by name would slice it.
        throw;
    }
}

} // namespace VORN::Vantor
