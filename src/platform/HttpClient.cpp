#include "platform/HttpClient.h"

#include "core/Text.h"

#include <algorithm>
#include <atomic>
#include <curl/curl.h>
#include <mutex>

namespace VORN::Platform {

std::string StatusName(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 409: return "Conflict";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    default: return std::to_string(status);
    }
}
namespace {

using Cause = HttpException::Cause;

constexpr size_t MaxBodyBytes = size_t{256} << 20;
constexpr size_t MaxIdleConnections = 4;

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};
using Connection = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;
using LineList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

struct Network {
    Network() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::mutex Mutex;
    std::vector<HttpNetwork::Route> Routes;
    std::shared_future<void> Routed;
    std::vector<Connection> Idle;
    std::atomic<bool> IsOffline = false;
};

Network& TheNetwork() {
    static Network& network = *new Network; // never destroyed: a worker may still be in a request at exit
    return network;
}

Connection TakeConnection() {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    if (network.Idle.empty()) {
        return Connection(curl_easy_init());
    }
    Connection connection = std::move(network.Idle.back());
    network.Idle.pop_back();
    return connection;
}

void KeepAlive(Connection connection) {
    curl_easy_reset(connection.get());
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    if (!network.IsOffline && network.Idle.size() < MaxIdleConnections) {
        network.Idle.push_back(std::move(connection));
    }
}

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> parts(curl_url());
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        throw HttpException(Cause::Other, "The request's address is not a URL.");
    }
    return ToLower(std::unique_ptr<char, FreeWith<curl_free>>(host).get());
}

/// Loopback needs no route, and gets an empty one.
HttpNetwork::Route RouteTo(const std::string& host) {
    Network& network = TheNetwork();
    std::unique_lock lock(network.Mutex);
    if (const std::shared_future routed = network.Routed; routed.valid()) {
        lock.unlock();
        routed.wait();
        lock.lock();
    }
    if (!network.IsOffline) {
        const auto route = std::find_if(network.Routes.rbegin(), network.Routes.rend(), [&](const auto& candidate) {
            return candidate.Host.starts_with("*.") ? host.ends_with(candidate.Host.substr(1)) : host == candidate.Host;
        });
        if (route != network.Routes.rend()) {
            return *route;
        }
        if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") {
            return {};
        }
    }
    throw HttpException(Cause::Offline, "The host " + host + " cannot be reached.");
}

Cause CauseOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_ABORTED_BY_CALLBACK: return Cause::Offline;
    case CURLE_OPERATION_TIMEDOUT: return Cause::Timeout;
    default: return Cause::Other;
    }
}

void Append(LineList& list, const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) {
        throw HttpException(Cause::Other, "A request header holds a line break.");
    }
    list.reset(curl_slist_append(list.release(), line.c_str()));
}

/// One request and its response, on a worker thread.
class Exchange {
public:
    Exchange(HttpRequest request, double timeoutSeconds, CancellationToken token)
        : _request(std::move(request)), _timeoutSeconds(timeoutSeconds), _token(std::move(token)) {}

    HttpResponse operator()() {
        const std::string host = HostOf(_request.Url);
        const HttpNetwork::Route route = RouteTo(host);
        _connection = TakeConnection();
        Aim(route);
        DescribeRequest();
        Listen();

        const CURLcode code = curl_easy_perform(_connection.get());
        if (code != CURLE_OK) {
            _connection.reset();
            throw HttpException(CauseOf(code), "The request to " + host + " failed: " + curl_easy_strerror(code));
        }
        KeepAlive(std::move(_connection));
        return std::move(_response);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_connection.get(), option, value); }

    void Aim(const HttpNetwork::Route& route) {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_MAXCONNECTS, 1L);
        Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}); // later versions have no reason phrase
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_timeoutSeconds * 1000)));
        if (!route.Address.empty()) {
            Append(_connectTo, "::" + route.Address);
            Set(CURLOPT_CONNECT_TO, _connectTo.get());
        }
        if (!route.Certificate.empty()) {
            curl_blob certificate{const_cast<char*>(route.Certificate.data()), route.Certificate.size(),
                                  CURL_BLOB_COPY};
            Set(CURLOPT_CAINFO_BLOB, &certificate);
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void DescribeRequest() {
        static constexpr const char* MethodNames[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
        Set(CURLOPT_CUSTOMREQUEST, MethodNames[static_cast<int>(_request.Method)]);
        if (_request.Method == HttpMethod::Head) {
            Set(CURLOPT_NOBODY, 1L);
        } else if (_request.Method == HttpMethod::Post || _request.Method == HttpMethod::Put) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            Set(CURLOPT_POSTFIELDS, _request.Body.c_str());
        }
        for (const auto& [name, value] : _request.Headers) {
            Append(_headers, name + ": " + value);
        }
        // A name without a value keeps curl from making up that header.
        for (const std::string name : {"Content-Type", "Expect"}) {
            if (!_request.Headers.Find(name)) {
                Append(_headers, name + ":");
            }
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void Listen() {
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &_response);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, &_response);
        Set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
        Set(CURLOPT_XFERINFODATA, &_token);
        Set(CURLOPT_NOPROGRESS, 0L);
    }

    static size_t OnHeader(char* data, size_t, size_t size, void* target) {
        auto& response = *static_cast<HttpResponse*>(target);
        const std::string_view line(data, size);
        if (const size_t space = line.find(' '); line.starts_with("HTTP/") && space < size) {
            const std::string_view status = line.substr(space + 1);
            const std::string_view code = status.substr(0, 3);
            response = {.StatusCode = TryParseInt(code).value_or(0), .ReasonPhrase = Trim(status.substr(code.size()))};
        } else if (const size_t colon = line.find(':'); colon < size) {
            response.Headers.Set(std::string(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size;
    }

    static size_t OnBody(char* data, size_t, size_t size, void* target) {
        std::string& body = static_cast<HttpResponse*>(target)->Body;
        return body.append(data, size).size() <= MaxBodyBytes ? size : 0;
    }

    static int ShouldAbort(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<CancellationToken*>(token)->IsCancellationRequested() || HttpNetwork::IsOffline();
    }

    HttpRequest _request;
    double _timeoutSeconds;
    CancellationToken _token;
    LineList _connectTo;
    LineList _headers;
    Connection _connection;
    HttpResponse _response;
};

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    Remove(name);
    _lines.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_lines, [&](const auto& line) { return EqualsIgnoreCase(line.first, name); });
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_lines, [&](const auto& line) { return EqualsIgnoreCase(line.first, name); });
    return found != _lines.end() ? std::optional(found->second) : std::nullopt;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (const auto& [name, value] : DefaultRequestHeaders) {
        if (!request.Headers.Find(name)) {
            request.Headers.Set(name, value);
        }
    }
    // The worker may take a second to notice a cancellation, and the caller does not wait for that.
    const TaskSource<> ended;
    const auto registration = token.Register([ended] { ended.TrySetResult(); });
    const Task<HttpResponse> exchange = RunOnWorker(Exchange(std::move(request), TimeoutSeconds, token));
    exchange.ContinueWith([ended, exchange] {
        exchange.Error();
        ended.TrySetResult();
    });
    co_await ended.GetTask();
    token.ThrowIfCancellationRequested();
    co_return exchange.Result();
}

void HttpNetwork::AddRoute(Route route) {
    route.Host = ToLower(route.Host);
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().Routes.push_back(std::move(route));
}

void HttpNetwork::ClearRoutes() {
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().Routes.clear();
    TheNetwork().Idle.clear();
}

void HttpNetwork::HoldRequestsUntil(std::shared_future<void> routed) {
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().Routed = std::move(routed);
}

void HttpNetwork::SetOffline(bool offline) {
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().IsOffline = offline;
    TheNetwork().Idle.clear();
}

bool HttpNetwork::IsOffline() {
    return TheNetwork().IsOffline;
}

} // namespace VORN::Platform
