#pragma once

#include "core/Task.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VORN::Platform {

/// Header lines in order. Names are compared without regard to case.
class HttpHeaders {
public:
    /// Replaces any header of that name.
    void Set(std::string name, std::string value);
    /// Adds a line after the others without looking for one of that name: for lines known to differ in name.
    void Add(std::string name, std::string value);
    void Remove(std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    auto begin() const { return _lines.begin(); }
    auto end() const { return _lines.end(); }

private:
    std::vector<std::pair<std::string, std::string>> _lines;
};

enum class HttpMethod { Get, Head, Post, Put, Delete };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers;
    std::string Body; ///< Sent with Post and Put, even when empty.
    /// The most that the answer's body may hold, in bytes; a larger answer fails as HttpException's Other. An API
    /// answer is a few MB at most; a download sets a cap of its own.
    size_t MaxBodyBytes = DefaultMaxBodyBytes;
    /// Where the answer's body goes, whatever its status, in place of the response's Body. It is written afresh, and
    /// removed when the request fails.
    std::filesystem::path BodyFile;
    /// When set, the share of the answer's body that has come, from 0 to 1, as its length tells; it stays 0 for an
    /// answer that gives none. Written on a worker, read on any thread.
    std::shared_ptr<std::atomic<float>> Progress;

    static constexpr size_t DefaultMaxBodyBytes = size_t{8} << 20;
};

struct HttpResponse {
    int StatusCode = 0;
    std::string ReasonPhrase;
    HttpHeaders Headers;
    std::string Body;

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode < 300; }
};

/// The status's name as the services' logs give it ("NotFound"), or its number when it has none here.
std::string StatusName(int status);

/// A request got no response.
class HttpException : public Exception {
public:
    /// `NameResolution`: no route leads to the host's name while the network is up; `Offline`: the network is down
    /// or the host refused the connection.
    enum class Cause { Offline, NameResolution, Timeout, Other };

    HttpException(Cause reason, std::string message) : Exception(std::move(message)), Reason(reason) {}

    Cause Reason;
};

/// Sends requests from worker threads, without a proxy and without following redirects. Main thread only.
/// A request that changes something (any but Get and Head) is sent once: when its connection closes before it is
/// answered, it fails. A Get or Head on a kept connection that closes so goes again once, on a new connection.
/// Derive from it to answer requests in a test.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Ends with the response whatever its status. Fails with HttpException, or is cancelled.
    virtual Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    /// Sent unless the request has a header of the same name.
    HttpHeaders DefaultRequestHeaders;
    /// For the whole exchange, on the machine's own clock.
    double TimeoutSeconds = 10;
};

/// Where requests go. Nothing leaves the machine: a host that is neither routed nor loopback counts as offline.
/// Any thread may call.
class HttpNetwork {
public:
    struct Route {
        std::string Host;        ///< A host name, or "*.example.com" for all below a domain.
        std::string Address;     ///< "127.0.0.1:8443".
        std::string Certificate; ///< In PEM; the only one trusted for this host. Empty trusts the system's.
    };

    /// The latest route that matches a host wins.
    static void AddRoute(Route route);
    static void ClearRoutes();
    /// Makes requests wait, on their workers, for routes that another thread is about to add.
    static void HoldRequestsUntil(std::shared_future<void> routed);

    /// Going offline also ends the requests under way and closes idle connections.
    static void SetOffline(bool offline);
    static bool IsOffline();
};

} // namespace VORN::Platform
