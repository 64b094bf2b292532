#include "platform/HttpClient.h"

#include "core/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <map>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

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

constexpr size_t MaxBodyBytes = size_t{256} << 20;
constexpr size_t MaxHeadBytes = size_t{1}
                                << 20; ///< A response's status line and headers, or one line of a chunked body.
constexpr size_t MaxIdleConnections = 4;
constexpr int64_t SliceMilliseconds = 50; ///< How soon a wait notices a cancellation or going offline.

/// The peer closed or reset the connection; a reused connection that did so before answering is tried afresh.
struct Closed {};

HttpException Failure(std::string message) {
    return HttpException(Cause::Other, std::move(message));
}

std::string SystemError(int error) {
    return std::generic_category().message(error);
}

std::string OpenSslError() {
    char text[256] = "unknown";
    if (const unsigned long error = ERR_get_error(); error != 0)
        ERR_error_string_n(error, text, sizeof text);
    ERR_clear_error();
    return text;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string Unbracketed(std::string_view host) {
    return std::string(host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host);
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

/// When an exchange gives up, and what ends it sooner.
class Watch {
public:
    Watch(double seconds, const CancellationToken& token)
        : _end(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
          _token(token) {}

    /// Throws when the caller cancelled or the network went offline.
    void Check() const {
        if (_token.IsCancellationRequested() || HttpNetwork::IsOffline())
            throw HttpException(Cause::Offline, "it was ended");
    }

    /// Until the socket is ready for `events`, or throws.
    void Wait(int socket, short events) const {
        while (true) {
            Check();
            const int64_t left = std::chrono::ceil<std::chrono::milliseconds>(_end - Clock::now()).count();
            if (left <= 0)
                throw HttpException(Cause::Timeout, "it took too long");
            pollfd ready{.fd = socket, .events = events, .revents = 0};
            const int count = poll(&ready, 1, static_cast<int>(std::min(left, SliceMilliseconds)));
            if (count > 0)
                return;
            if (count < 0 && errno != EINTR)
                throw Failure(SystemError(errno));
        }
    }

private:
    Clock::time_point _end;
    const CancellationToken& _token;
};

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

using Context = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Trusts only the given certificates (in PEM), or the system's when there are none.
Context MakeContext(const std::string& certificates) {
    Context context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
    if (!context)
        throw Failure("no secure connection can be made: " + OpenSslError());
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    if (certificates.empty()) {
        SSL_CTX_set_default_verify_paths(context.get());
        return context;
    }
    X509_STORE* const store = X509_STORE_new();
    SSL_CTX_set_cert_store(context.get(), store); // owns it from here
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(certificates.data(), static_cast<int>(certificates.size())), &BIO_free);
    int added = 0;
    while (X509* const certificate = PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr)) {
        added += X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    ERR_clear_error(); // the end of the text
    if (added == 0)
        throw Failure("the route's certificate is not in PEM");
    // The route's certificate is trusted itself, whoever signed it.
    X509_STORE_set_flags(store, X509_V_FLAG_PARTIAL_CHAIN);
    return context;
}

/// One connection to a server, plain or secure, with what it received and the exchange has not read yet.
class Connection {
public:
    Connection(std::string key, uint64_t generation) : Key(std::move(key)), Generation(generation) {}
    ~Connection() {
        if (_tls)
            SSL_free(_tls);
        if (_socket >= 0)
            close(_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Connect(const std::string& host, const std::string& port, const Watch& watch) {
        const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); error != 0)
            throw HttpException(Cause::Offline, host + " has no address: " + gai_strerror(error));
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
        int lastError = 0;
        for (const addrinfo* address = found; address; address = address->ai_next) {
            _socket =
                socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
            if (_socket < 0) {
                lastError = errno;
                continue;
            }
            int error = connect(_socket, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
            if (error == EINPROGRESS) {
                watch.Wait(_socket, POLLOUT);
                socklen_t size = sizeof error;
                getsockopt(_socket, SOL_SOCKET, SO_ERROR, &error, &size);
            }
            if (error == 0) {
                const int on = 1;
                setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                return;
            }
            lastError = error;
            close(_socket);
            _socket = -1;
        }
        throw HttpException(Cause::Offline, "no connection to " + host + ":" + port + ": " + SystemError(lastError));
    }

    /// Checks the server's certificate against the trusted ones and `host`, which it also names to the server.
    void Secure(SSL_CTX* context, const std::string& host, const Watch& watch) {
        _tls = SSL_new(context);
        if (!_tls || SSL_set_fd(_tls, _socket) != 1)
            throw Failure("no secure connection can be made: " + OpenSslError());
        const std::string name = Unbracketed(host);
        unsigned char address[sizeof(in6_addr)];
        if (inet_pton(AF_INET, name.c_str(), address) == 1 || inet_pton(AF_INET6, name.c_str(), address) == 1) {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(_tls), name.c_str());
        } else {
            SSL_set_tlsext_host_name(_tls, name.c_str());
            SSL_set_hostflags(_tls, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            SSL_set1_host(_tls, name.c_str());
        }
        while (true) {
            ERR_clear_error();
            const int result = SSL_connect(_tls);
            if (result == 1)
                return;
            const int error = SSL_get_error(_tls, result);
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
                watch.Wait(_socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT);
                continue;
            }
            if (const long verified = SSL_get_verify_result(_tls); verified != X509_V_OK)
                throw Failure("the server's certificate is not trusted for " + name + ": " +
                              X509_verify_cert_error_string(verified));
            throw Failure("the secure connection failed: " +
                          (error == SSL_ERROR_SYSCALL ? std::string("the server closed it") : OpenSslError()));
        }
    }

    void Write(std::string_view bytes, const Watch& watch) {
        while (!bytes.empty()) {
            watch.Check();
            if (_tls) {
                ERR_clear_error();
                // After a wait, the same bytes are offered again, as the library asks.
                const int written =
                    SSL_write(_tls, bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX)));
                if (written > 0)
                    bytes.remove_prefix(static_cast<size_t>(written));
                else
                    AwaitTls(SSL_get_error(_tls, written), watch);
            } else if (const ssize_t written = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); written >= 0) {
                bytes.remove_prefix(static_cast<size_t>(written));
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                watch.Wait(_socket, POLLOUT);
            } else if (errno != EINTR) {
                throw Closed{};
            }
        }
    }

    /// Adds what arrives next to `In`; false at the end of the stream.
    bool Fill(const Watch& watch) {
        constexpr size_t Chunk = 16384;
        const size_t before = In.size();
        while (true) {
            watch.Check();
            In.resize(before + Chunk);
            ssize_t count = 0;
            int error = 0;
            if (_tls) {
                ERR_clear_error();
                count = SSL_read(_tls, In.data() + before, static_cast<int>(Chunk));
                error = count > 0 ? SSL_ERROR_NONE : SSL_get_error(_tls, static_cast<int>(count));
            } else {
                count = recv(_socket, In.data() + before, Chunk, 0);
                error = errno;
            }
            In.resize(before + static_cast<size_t>(std::max<ssize_t>(count, 0)));
            if (count > 0) {
                Received = true;
                return true;
            }
            if (_tls) {
                if (error == SSL_ERROR_ZERO_RETURN)
                    return false;
                AwaitTls(error, watch);
            } else if (count == 0) {
                return false;
            } else if (error == EAGAIN || error == EWOULDBLOCK) {
                watch.Wait(_socket, POLLIN);
            } else if (error != EINTR) {
                throw Closed{};
            }
        }
    }

    /// An idle connection that the server has neither closed nor sent anything on.
    bool IsQuiet() const {
        pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
        return In.empty() && poll(&ready, 1, 0) == 0;
    }

    const std::string Key;     ///< Which requests may reuse it.
    const uint64_t Generation; ///< Of the routes and offline state it was opened under.
    std::string In;            ///< Received and not read yet.
    bool Received = false;     ///< Anything at all, since it was taken for the exchange.

private:
    void AwaitTls(int error, const Watch& watch) const {
        switch (error) {
        case SSL_ERROR_WANT_READ: watch.Wait(_socket, POLLIN); return;
        case SSL_ERROR_WANT_WRITE: watch.Wait(_socket, POLLOUT); return;
        case SSL_ERROR_SYSCALL: throw Closed{};
        default: throw Failure("the secure connection failed: " + OpenSslError());
        }
    }

    int _socket = -1;
    SSL* _tls = nullptr;
};

struct Network {
    std::mutex Mutex;
    std::vector<HttpNetwork::Route> Routes;
    std::shared_future<void> Routed;
    std::vector<std::unique_ptr<Connection>> Idle;
    std::map<std::string, Context> Contexts; ///< By the certificates they trust.
    uint64_t Generation = 0;                 ///< Counts changes of route and of going offline.
    std::atomic<bool> IsOffline = false;

    /// Forgets idle connections and what they were opened under.
    void Reset() {
        Idle.clear();
        Contexts.clear();
        ++Generation;
    }
};

Network& TheNetwork() {
    static Network& network = *new Network; // never destroyed: a worker may still be in a request at exit
    return network;
}

/// An idle connection for requests of that key that is still open, or none.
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
        if (connection->IsQuiet()) {
            connection->Received = false;
            return connection;
        }
    }
}

void KeepAlive(std::unique_ptr<Connection> connection) {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    if (!network.IsOffline && connection->Generation == network.Generation && network.Idle.size() < MaxIdleConnections)
        network.Idle.push_back(std::move(connection));
}

uint64_t CurrentGeneration() {
    const std::scoped_lock lock(TheNetwork().Mutex);
    return TheNetwork().Generation;
}

/// Shared with the network's cache, which may let it go while a connection is being made with it.
Context ContextFor(const std::string& certificates) {
    Network& network = TheNetwork();
    const std::scoped_lock lock(network.Mutex);
    auto found = network.Contexts.find(certificates);
    if (found == network.Contexts.end())
        found = network.Contexts.emplace(certificates, MakeContext(certificates)).first;
    SSL_CTX_up_ref(found->second.get());
    return Context(found->second.get(), &SSL_CTX_free);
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

/// "127.0.0.1:8443" or "[::1]:8443" as host and port.
std::pair<std::string, std::string> SplitAddress(std::string_view address) {
    const size_t colon = address.rfind(':');
    if (colon == std::string_view::npos || !IsDigits(address.substr(colon + 1)) ||
        (address.find(':') != colon && !address.starts_with('[')))
        throw Failure("the route's address has no port: " + std::string(address));
    return {Unbracketed(address.substr(0, colon)), std::string(address.substr(colon + 1))};
}

/// Reads one response from a connection.
class ResponseReader {
public:
    ResponseReader(Connection& connection, const Watch& watch) : _connection(connection), _watch(watch) {}

    /// `reusable` tells whether the connection may carry another request.
    HttpResponse Read(bool head, bool& reusable) {
        HttpResponse response;
        size_t headBudget = MaxHeadBytes;
        bool isHttp11 = true;
        do { // an interim answer ("100 Continue") comes before the response
            response = {};
            const std::string status = Line(headBudget);
            const std::string_view code = std::string_view(status).substr(std::min<size_t>(9, status.size()), 3);
            if (!status.starts_with("HTTP/1.") || status.size() < 12 || status[8] != ' ' || !IsDigits(code) ||
                (status.size() > 12 && status[12] != ' '))
                throw Failure("the server did not answer in HTTP/1: " + status.substr(0, 64));
            isHttp11 = status[7] != '0';
            response.StatusCode = TryParseInt(code).value_or(0);
            response.ReasonPhrase = Trim(std::string_view(status).substr(12));
            for (std::string line = Line(headBudget); !line.empty(); line = Line(headBudget)) {
                if (const size_t colon = line.find(':'); colon != std::string::npos)
                    response.Headers.Set(line.substr(0, colon), Trim(std::string_view(line).substr(colon + 1)));
            }
        } while (response.StatusCode >= 100 && response.StatusCode < 200);

        const std::optional<std::string> connection = response.Headers.Find("Connection");
        reusable = isHttp11 ? !(connection && ContainsIgnoreCase(*connection, "close"))
                            : connection && ContainsIgnoreCase(*connection, "keep-alive");
        if (head || response.StatusCode == 204 || response.StatusCode == 304)
            return response;
        if (const auto coding = response.Headers.Find("Transfer-Encoding");
            coding && ContainsIgnoreCase(*coding, "chunked")) {
            ReadChunks(response.Body);
        } else if (const auto length = response.Headers.Find("Content-Length")) {
            uint64_t size = 0;
            if (!IsDigits(*length) ||
                std::from_chars(length->data(), length->data() + length->size(), size).ec != std::errc())
                throw Failure("the response's length is not a number: " + length->substr(0, 32));
            if (size > MaxBodyBytes)
                throw TooLarge();
            ReadUntilSize(response.Body, size);
        } else {
            reusable = false; // the body ends where the connection does
            while (true) {
                Take(response.Body, _connection.In.size());
                if (!_connection.Fill(_watch))
                    break;
            }
        }
        return response;
    }

private:
    static HttpException TooLarge() { return Failure("the response is larger than 256 MB"); }

    void More() {
        if (!_connection.Fill(_watch))
            throw Closed{};
    }

    /// One line without its line break, counted against `budget`.
    std::string Line(size_t& budget) {
        size_t searched = 0;
        while (true) {
            const size_t end = _connection.In.find('\n', searched);
            if (end != std::string::npos && end < budget) {
                std::string line = _connection.In.substr(0, end);
                _connection.In.erase(0, end + 1);
                budget -= end + 1;
                if (line.ends_with('\r'))
                    line.pop_back();
                return line;
            }
            if (_connection.In.size() >= budget)
                throw Failure("the response's head is too long");
            searched = _connection.In.size();
            More();
        }
    }

    void Take(std::string& body, size_t count) {
        if (body.size() + count > MaxBodyBytes)
            throw TooLarge();
        body.append(_connection.In, 0, count);
        _connection.In.erase(0, count);
    }

    void ReadUntilSize(std::string& body, uint64_t size) {
        while (body.size() < size) {
            if (_connection.In.empty())
                More();
            Take(body, std::min<uint64_t>(_connection.In.size(), size - body.size()));
        }
    }

    void ReadChunks(std::string& body) {
        while (true) {
            size_t budget = MaxHeadBytes;
            const std::string line = Line(budget);
            const std::string digits = Trim(std::string_view(line).substr(0, line.find(';')));
            uint64_t size = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
                throw Failure("the response's chunks are malformed");
            if (size == 0)
                break;
            if (size > MaxBodyBytes - body.size())
                throw TooLarge();
            ReadUntilSize(body, body.size() + size);
            if (!Line(budget).empty())
                throw Failure("the response's chunks are malformed");
        }
        size_t budget = MaxHeadBytes;
        while (!Line(budget).empty()) {
        } // trailing headers, which nothing reads
    }

    Connection& _connection;
    const Watch& _watch;
};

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
            const std::string request = Describe(url);
            const Watch watch(_timeoutSeconds, _token);
            const std::string key = url.Scheme + "://" + url.Host + ":" + url.PortOrDefault() + " via " +
                                    route.Address + "\n" + route.Certificate;
            while (true) {
                std::unique_ptr<Connection> connection = TakeIdle(key);
                const bool reused = connection != nullptr;
                if (!reused)
                    connection = Open(url, route, key, watch);
                try {
                    connection->Write(request, watch);
                    bool reusable = false;
                    HttpResponse response =
                        ResponseReader(*connection, watch).Read(_request.Method == HttpMethod::Head, reusable);
                    if (reusable && connection->In.empty())
                        KeepAlive(std::move(connection));
                    return response;
                } catch (const Closed&) {
                    // A server may close an idle connection just as it is reused; then the request goes again.
                    if (!reused || connection->Received)
                        throw Failure("the server closed the connection before it answered");
                }
            }
        } catch (const HttpException& error) {
            throw HttpException(error.Reason, "The request to " + url.Host + " failed: " + error.Message());
        }
    }

private:
    /// The request as sent: the method, the headers given and those the exchange needs, and the body.
    std::string Describe(const Url& url) const {
        static constexpr const char* MethodNames[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
        const bool hasBody = _request.Method == HttpMethod::Post || _request.Method == HttpMethod::Put;
        std::string text =
            std::string(MethodNames[static_cast<int>(_request.Method)]) + " " + url.Target + " HTTP/1.1\r\n";
        if (!_request.Headers.Find("Host"))
            text += "Host: " + url.Host + (url.PortOrDefault() == url.DefaultPort() ? "" : ":" + url.Port) + "\r\n";
        if (!_request.Headers.Find("Accept"))
            text += "Accept: */*\r\n";
        for (const auto& [name, value] : _request.Headers) {
            if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
                throw Failure("A request header holds a line break.");
            // The body's own length is sent; a header without a value is not sent at all.
            if (!value.empty() && !EqualsIgnoreCase(name, "Content-Length"))
                text += name + ": " + value + "\r\n";
        }
        if (hasBody)
            text += "Content-Length: " + std::to_string(_request.Body.size()) + "\r\n";
        text += "\r\n";
        if (hasBody)
            text += _request.Body;
        return text;
    }

    static std::unique_ptr<Connection> Open(const Url& url, const HttpNetwork::Route& route, const std::string& key,
                                            const Watch& watch) {
        auto connection = std::make_unique<Connection>(key, CurrentGeneration());
        const auto [host, port] =
            route.Address.empty() ? std::pair(Unbracketed(url.Host), url.PortOrDefault()) : SplitAddress(route.Address);
        connection->Connect(host, port, watch);
        if (url.IsSecure())
            connection->Secure(ContextFor(route.Certificate).get(), url.Host, watch);
        return connection;
    }

    HttpRequest _request;
    double _timeoutSeconds;
    CancellationToken _token;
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
