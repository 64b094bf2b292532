#include "platform/HttpClient.h"

#include "core/Text.h"
#include "platform/ExchangeStream.h"
#include "platform/HttpFraming.h"
#include "platform/HttpWatch.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <system_error>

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
using Clock = std::chrono::steady_clock;

constexpr size_t MaxIdleConnections = 4;

HttpException Failure(std::string message) {
    return HttpException(Cause::Other, std::move(message));
}

std::string Unbracketed(std::string_view host) {
    return std::string(host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host);
}

bool IsAddress(const std::string& host) {
    unsigned char address[16];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

/// The parts of a request's address that the exchange needs.
struct Url {
    std::string Scheme; ///< In lower case.
    std::string Host;   ///< In lower case; an IPv6 address keeps its brackets.
    std::string Port;   ///< As written; empty for the scheme's own.
    std::string Target; ///< The path and query, without the fragment.

    bool IsSecure() const { return Scheme == "https"; }
    std::string DefaultPort() const { return IsSecure() ? "443" : "80"; }
    std::string PortOrDefault() const { return Port.empty() ? DefaultPort() : Port; }
};

Url ParseUrl(std::string_view text) {
    const auto notUrl = [] { return Failure("The request's address is not a URL."); };
    // Nothing in it may end the request line early.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        throw notUrl();
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0)
        throw notUrl();
    Url url{.Scheme = ToLower(text.substr(0, schemeEnd))};
    const std::string_view rest = text.substr(schemeEnd + 3);
    const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = rest.substr(authorityEnd);
    target = target.substr(0, std::min(target.find('#'), target.size()));
    url.Target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);

    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            throw notUrl();
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':'))
            throw notUrl();
        port = after.empty() ? after : after.substr(1);
    } else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || host == "[]" ||
        host.find_first_of("@[]", host.starts_with('[') ? host.size() : 0) != std::string_view::npos)
        throw notUrl();
    if (!port.empty() && (!IsDigits(port) || port.size() > 5 || TryParseInt(port).value_or(0) < 1 ||
                          TryParseInt(port).value_or(0) > 65535))
        throw notUrl();
    url.Host = ToLower(host);
    url.Port = port;
    return url;
}

/// A write to a peer that has gone fails with EPIPE on this thread rather than end the process.
class QuietPipe {
public:
    QuietPipe() {
        sigemptyset(&_pipe);
        sigaddset(&_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        _wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &_pipe, &_before);
    }
    ~QuietPipe() {
        sigset_t pending;
        sigpending(&pending);
        if (!_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &_before, nullptr);
    }
    QuietPipe(const QuietPipe&) = delete;
    QuietPipe& operator=(const QuietPipe&) = delete;

private:
    sigset_t _pipe;
    sigset_t _before;
    bool _wasPending = false;
};

class Connection;

struct Network {
    std::mutex Mutex;
    std::vector<HttpNetwork::Route> Routes;
    std::shared_future<void> Routed;
    std::vector<std::unique_ptr<Connection>> Idle;
    std::map<std::string, X509_STORE*> Stores; ///< By the certificates they trust; each holds one reference here.
    uint64_t Generation = 0;                   ///< Counts changes of route and of going offline.
    std::atomic<bool> IsOffline = false;

    /// Forgets idle connections and what they were opened under.
    void Reset();
};

Network& TheNetwork() {
    static Network& network = *new Network; // never destroyed: a worker may still be in a request at exit
    return network;
}

uint64_t CurrentGeneration() {
    const std::scoped_lock lock(TheNetwork().Mutex);
    return TheNetwork().Generation;
}

/// Trusts only the given certificates (in PEM), or the system's when there are none. The caller owns a reference.
X509_STORE* StoreFor(const std::string& certificates) {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    auto found = network.Stores.find(certificates);
    if (found == network.Stores.end()) {
        X509_STORE* const store = X509_STORE_new();
        if (!store)
            throw Failure("no secure connection can be made");
        if (certificates.empty()) {
            X509_STORE_set_default_paths(store);
        } else {
            const std::unique_ptr<BIO, decltype(&BIO_free)> text(
                BIO_new_mem_buf(certificates.data(), static_cast<int>(certificates.size())), &BIO_free);
            int added = 0;
            while (X509* const certificate = PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr)) {
                added += X509_STORE_add_cert(store, certificate);
                X509_free(certificate);
            }
            ERR_clear_error(); // the end of the text
            if (added == 0) {
                X509_STORE_free(store);
                throw Failure("the route's certificate is not in PEM");
            }
            // The route's certificate is trusted itself, whoever signed it.
            X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
        }
        found = network.Stores.emplace(certificates, store).first;
    }
    X509_STORE_up_ref(found->second);
    return found->second;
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
    throw HttpException(network.IsOffline ? Cause::Offline : Cause::NameResolution,
                        "The host " + host + " cannot be reached.");
}

/// "127.0.0.1:8443" or "[::1]:8443" as host and port, which is 1 to 65535.
std::pair<std::string, int> SplitAddress(std::string_view address) {
    const size_t colon = address.rfind(':');
    const std::string_view port = colon == std::string_view::npos ? "" : address.substr(colon + 1);
    if (!IsDigits(port) || port.size() > 5 || (address.find(':') != colon && !address.starts_with('[')))
        throw Failure("the route's address has no port: " + std::string(address));
    const int number = TryParseInt(port).value_or(0);
    if (number < 1 || number > 65535)
        throw Failure("the route's port is not from 1 to 65535: " + std::string(address));
    return {Unbracketed(address.substr(0, colon)), number};
}

/// Where a body goes: the response, or a file.
class BodySink {
public:
    BodySink(std::string& body, const std::filesystem::path& file) : _body(body), _path(file) {
        _body.clear();
        if (_path.empty())
            return;
        _file = std::fopen(_path.c_str(), "wb");
        if (!_file)
            throw Failure("the answer's file cannot be written: " + _path.string());
    }
    ~BodySink() {
        if (_file)
            std::fclose(_file);
        if (!_kept && !_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(_path, ignored);
        }
    }
    BodySink(const BodySink&) = delete;
    BodySink& operator=(const BodySink&) = delete;

    bool Write(const char* bytes, size_t count) {
        if (!_file) {
            _body.append(bytes, count);
            return true;
        }
        return std::fwrite(bytes, 1, count, _file) == count;
    }

    /// Flushes the file; the sink no longer removes it.
    void Keep() {
        if (_file && std::fclose(std::exchange(_file, nullptr)) != 0)
            throw Failure("the answer's file cannot be written: " + _path.string());
        _kept = true;
    }

private:
    std::string& _body;
    const std::filesystem::path& _path;
    std::FILE* _file = nullptr;
    bool _kept = false;
};

/// The library's client, plain or over TLS, whose exchanges go through an `ExchangeStream`.
template <class Library>
class ReadingClient final : public Library {
public:
    ReadingClient(const std::string& host, int port, Reading& reading) : Library(host, port), _reading(reading) {}

private:
    bool process_socket(const typename Library::Socket& socket,
                        std::function<bool(httplib::Stream&)> callback) override {
        using std::chrono::seconds, std::chrono::microseconds;
        _reading.Head.clear();
        _reading.InHead = true;
        ExchangeStream stream(socket.sock, socket.ssl, _reading,
                              seconds(this->read_timeout_sec_) + microseconds(this->read_timeout_usec_),
                              seconds(this->write_timeout_sec_) + microseconds(this->write_timeout_usec_));
        const bool done = callback(stream.Library());
        _reading.InHead = false;
        _reading.Unread = socket.is_open() && socket.ssl == stream.Tls() && stream.HoldsUnread();
        return done;
    }

    Reading& _reading;
};

/// The library's client for one scheme, host and route, which keeps its connection open between requests. Over TLS it
/// trusts only the route's certificates, or the system's when the route gives none, and checks the host name during
/// the handshake. The library's own check is left off: it would add the system's certificates to the route's.
class Connection {
public:
    Connection(const Url& url, const HttpNetwork::Route& route, std::string key)
        : Key(std::move(key)), Generation(CurrentGeneration()), _host(Unbracketed(url.Host)) {
        const auto [address, port] = route.Address.empty()
                                         ? std::pair(_host, TryParseInt(url.PortOrDefault()).value_or(0))
                                         : SplitAddress(route.Address);
        _address = address + ":" + std::to_string(port);
        if (url.IsSecure()) {
            auto secure = std::make_unique<ReadingClient<httplib::SSLClient>>(_host, port, _reading);
            secure->enable_server_certificate_verification(false);
            Secure(secure->ssl_context(), route.Certificate);
            _client = std::move(secure);
            _secure = true;
        } else {
            _client = std::make_unique<ReadingClient<httplib::ClientImpl>>(_host, port, _reading);
        }
        if (address != _host)
            _client->set_hostname_addr_map({{_host, address}});
        _client->set_keep_alive(true);
        _client->set_tcp_nodelay(true);
        _client->set_url_encode(false); // the target goes as the caller wrote it
        _client->set_decompress(false); // the body too
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The response, or none when a connection that carried a request before closed without a word of an answer.
    std::optional<HttpResponse> Send(const HttpRequest& request, const std::string& target, const std::string& host,
                                     HttpWatch& watch) {
        static constexpr const char* MethodNames[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
        httplib::Request out;
        out.method = MethodNames[static_cast<int>(request.Method)];
        out.path = target;
        if (!request.Headers.Find("Host"))
            out.headers.emplace("Host", host);
        if (!request.Headers.Find("Accept"))
            out.headers.emplace("Accept", "*/*");
        for (const auto& [name, value] : request.Headers) {
            if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
                throw Failure("A request header holds a line break.");
            // The body's own length is sent; a header without a value is not sent at all.
            if (!value.empty() && !EqualsIgnoreCase(name, "Content-Length"))
                out.headers.emplace(name, value);
        }
        if (request.Method == HttpMethod::Post || request.Method == HttpMethod::Put)
            out.body = request.Body; // the library sends its length, 0 when it is empty

        HttpResponse response;
        BodySink sink(response.Body, request.BodyFile);
        std::string refusal;
        bool toTheClose = false;
        bool bodiless = false;
        uint64_t received = 0;
        out.response_handler = [&](const httplib::Response& answer) {
            refusal = FramingFault(answer, _reading.Head, request.MaxBodyBytes);
            _reading.InHead = false;
            // The library would wait for a body that these never have; stopping here gives up the connection.
            bodiless = refusal.empty() && (answer.status == 204 || answer.status == 304);
            toTheClose = !answer.has_header("Content-Length") && !answer.has_header("Transfer-Encoding");
            return refusal.empty() && !bodiless;
        };
        out.content_receiver = [&](const char* bytes, size_t count, uint64_t, uint64_t length) {
            if (count > request.MaxBodyBytes - received) {
                refusal = TooLarge(request.MaxBodyBytes).Message();
                return false;
            }
            if (!sink.Write(bytes, count)) {
                refusal = "the answer's file cannot be written: " + request.BodyFile.string();
                return false;
            }
            received += count;
            watch.Received(received);
            if (request.Progress && length > 0)
                request.Progress->store(static_cast<float>(std::min(received, length)) / static_cast<float>(length),
                                        std::memory_order_relaxed);
            return true;
        };

        // The watch ends the exchange at its deadline; the library's own time-outs come after it.
        const auto left = std::max(watch.Deadline() - Clock::now(), Clock::duration::zero()) + std::chrono::seconds(1);
        _client->set_connection_timeout(left);
        _client->set_read_timeout(left);
        _client->set_write_timeout(left);
        bool opened = false;
        _client->set_socket_options([&](int socket) {
            opened = true;
            watch.Follow(socket);
        });
        if (_client->is_socket_open())
            watch.Follow(_client->socket());
        _closed = false;
        _closeNotified = false;
        _untrusted.clear();

        httplib::Response answer;
        httplib::Error error = httplib::Error::Success;
        const bool sent = _client->send(out, answer, error);
        watch.Unfollow();
        _client->set_socket_options(nullptr);
        if (const std::optional<HttpException> ended = watch.Ended())
            throw *ended;
        if (!refusal.empty())
            throw Failure(refusal);
        if (bodiless) {
            _closed = true;
        } else if (!sent) {
            return Failed(error, answer.status, opened);
        }
        // The handler does not see the answer to a HEAD, nor one without a body.
        if (std::string fault = FramingFault(answer, _reading.Head, SIZE_MAX); !fault.empty())
            throw Failure(fault);
        if (toTheClose && !bodiless) {
            _closed = true;
            // Over TLS only the server's close_notify tells the body's end from a cut connection.
            if (_secure && !_closeNotified)
                throw Failure("the connection was cut before the answer ended");
        }
        sink.Keep();

        response.StatusCode = answer.status;
        response.ReasonPhrase = answer.reason;
        // Lines of one name come together; the last of them counts, as a header set again does.
        for (auto line = answer.headers.begin(); line != answer.headers.end(); ++line) {
            if (const auto next = std::next(line);
                next == answer.headers.end() || !EqualsIgnoreCase(next->first, line->first))
                response.Headers.Add(line->first, line->second);
        }
        return response;
    }

    /// Whether another request may go on its connection: it is open, nothing arrived on it unasked, whether still on
    /// the socket or already read, and its last answer did not end with it.
    bool IsReusable() const {
        if (_closed || _reading.Unread || !_client->is_socket_open())
            return false;
        pollfd ready{.fd = _client->socket(), .events = POLLIN, .revents = 0};
        return poll(&ready, 1, 0) == 0;
    }

    const std::string Key;     ///< Which requests may reuse it.
    const uint64_t Generation; ///< Of the routes and offline state it was opened under.

private:
    void Secure(SSL_CTX* context, const std::string& certificates) {
        SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
        SSL_CTX_set_cert_store(context, StoreFor(certificates)); // takes the reference
        X509_VERIFY_PARAM* const checks = SSL_CTX_get0_param(context);
        if (IsAddress(_host)) {
            X509_VERIFY_PARAM_set1_ip_asc(checks, _host.c_str());
        } else {
            X509_VERIFY_PARAM_set_hostflags(checks, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            X509_VERIFY_PARAM_set1_host(checks, _host.c_str(), _host.size());
        }
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, &NoteVerification);
        SSL_CTX_set_info_callback(context, &NoteAlert);
    }

    static Connection& Of(const SSL* tls) {
        return *static_cast<Connection*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
    }

    static int NoteVerification(int trusted, X509_STORE_CTX* chain) {
        if (!trusted) {
            const auto* tls =
                static_cast<const SSL*>(X509_STORE_CTX_get_ex_data(chain, SSL_get_ex_data_X509_STORE_CTX_idx()));
            Of(tls)._untrusted = X509_verify_cert_error_string(X509_STORE_CTX_get_error(chain));
        }
        return trusted;
    }

    static void NoteAlert(const SSL* tls, int where, int alert) {
        if ((where & SSL_CB_READ_ALERT) && (alert & 0xff) == SSL_AD_CLOSE_NOTIFY)
            Of(tls)._closeNotified = true;
    }

    std::optional<HttpResponse> Failed(httplib::Error error, int status, bool opened) const {
        using httplib::Error;
        switch (error) {
        case Error::Connection: throw HttpException(Cause::Offline, "no connection to " + _address);
        case Error::ConnectionTimeout: throw HttpException(Cause::Timeout, "it took too long");
        case Error::SSLConnection:
        case Error::SSLServerVerification:
            if (!_untrusted.empty())
                throw Failure("the server's certificate is not trusted for " + _host + ": " + _untrusted);
            throw Failure("the secure connection failed");
        case Error::Read:
        case Error::Write:
            if (status < 0 && !opened)
                return std::nullopt;
            throw Failure(status < 0 ? "the server closed the connection before it answered"
                                     : "the answer was cut short");
        default: throw Failure("the exchange failed: " + httplib::to_string(error));
        }
    }

    Reading _reading; ///< Before the client, which reads into it.
    std::unique_ptr<httplib::ClientImpl> _client;
    const std::string _host; ///< As the URL names it, without brackets: what the certificate must name.
    std::string _address;    ///< Where the connection goes.
    bool _secure = false;
    bool _closed = false;        ///< The last answer ended with the connection.
    bool _closeNotified = false; ///< The server closed its side of TLS, rather than cut it.
    std::string _untrusted;      ///< Why the last handshake refused the server's certificate.
};

void Network::Reset() {
    for (const auto& [certificates, store] : Stores)
        X509_STORE_free(store);
    Stores.clear();
    Idle.clear();
    ++Generation;
}

/// An idle connection for requests of that key that may carry another, or none.
std::unique_ptr<Connection> TakeIdle(const std::string& key) {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    while (true) {
        const auto idle =
            std::ranges::find_if(network.Idle, [&](const auto& connection) { return connection->Key == key; });
        if (idle == network.Idle.end())
            return nullptr;
        std::unique_ptr<Connection> connection = std::move(*idle);
        network.Idle.erase(idle);
        if (connection->IsReusable())
            return connection;
    }
}

void KeepAlive(std::unique_ptr<Connection> connection) {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    if (!network.IsOffline && connection->Generation == network.Generation && network.Idle.size() < MaxIdleConnections)
        network.Idle.push_back(std::move(connection));
}

/// One request and its response, on a worker thread.
class Exchange {
public:
    Exchange(HttpRequest request, double timeoutSeconds, CancellationToken token)
        : _request(std::move(request)), _timeoutSeconds(timeoutSeconds), _token(std::move(token)) {}

    HttpResponse operator()() {
        const QuietPipe quiet;
        const Url url = ParseUrl(_request.Url);
        const HttpNetwork::Route route = RouteTo(url.Host);
        try {
            if (url.Scheme != "http" && url.Scheme != "https")
                throw Failure("only http and https are spoken");
            const std::string host = url.Host + (url.PortOrDefault() == url.DefaultPort() ? "" : ":" + url.Port);
            const std::string key = url.Scheme + "://" + url.Host + ":" + url.PortOrDefault() + " via " +
                                    route.Address + "\n" + route.Certificate;
            HttpWatch watch(_timeoutSeconds, _token);
            // Only a request that changes nothing may go twice, and the second time on a new connection.
            const bool repeatable = _request.Method == HttpMethod::Get || _request.Method == HttpMethod::Head;
            for (bool fresh = false;; fresh = true) {
                std::unique_ptr<Connection> connection = fresh ? nullptr : TakeIdle(key);
                if (!connection)
                    connection = std::make_unique<Connection>(url, route, key);
                std::optional<HttpResponse> response = connection->Send(_request, url.Target, host, watch);
                if (response) {
                    if (connection->IsReusable())
                        KeepAlive(std::move(connection));
                    return std::move(*response);
                }
                if (!repeatable || fresh)
                    throw Failure("the server closed the connection before it answered");
            }
        } catch (const HttpException& error) {
            throw HttpException(error.Reason, "The request to " + url.Host + " failed: " + error.Message());
        }
    }

private:
    HttpRequest _request;
    double _timeoutSeconds;
    CancellationToken _token;
};

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    Remove(name);
    _lines.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Add(std::string name, std::string value) {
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
    TheNetwork().Reset();
}

void HttpNetwork::HoldRequestsUntil(std::shared_future<void> routed) {
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().Routed = std::move(routed);
}

void HttpNetwork::SetOffline(bool offline) {
    const std::scoped_lock lock(TheNetwork().Mutex);
    TheNetwork().IsOffline = offline;
    TheNetwork().Reset();
}

bool HttpNetwork::IsOffline() {
    return TheNetwork().IsOffline;
}

} // namespace VORN::Platform
