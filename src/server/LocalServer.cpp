#include "server/LocalServer.h"

#include "core/DateTime.h"
#include "core/Text.h"
#include "server/Accounts.h"
#include "server/Routes.h"

#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include <fmt/chrono.h>
#include <httplib.h>

namespace VORN::Server {
namespace {

constexpr int KeepAliveSeconds = 2;
constexpr size_t RequestsPerConnection = 1000;
/// Room for a request's line and headers beside its body.
constexpr size_t MaxHeaderBytes = size_t{64} << 10;
/// Of a file that an answer sends, read and sent at a time.
constexpr size_t FilePiece = size_t{64} << 10;

/// More readers than cores would only wait for each other.
size_t ReadersAtMost() {
    return std::max(2u, std::thread::hardware_concurrency());
}

/// The announced length of a body, none when it is not a plain number of bytes.
std::optional<size_t> LengthOf(const httplib::Request& request) {
    const std::string text = request.get_header_value("Content-Length");
    size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return length;
}

/// Set while a request is answered once it reaches a route. One that the library or `RefuseUnboundedBodies` refused
/// before then ends its connection, since what follows it may be the rest of what was refused.
thread_local bool routed = false;

/// The library bounds only a plain body whose length is announced, so no other kind is read. A request without a
/// length has no body, so one of a method whose body the library would read without one is answered before any is.
httplib::Server::HandlerResponse RefuseUnboundedBodies(const httplib::Request& request, httplib::Response& response,
                                                       const std::function<void()>& answerWithoutBody) {
    const bool takesBody =
        request.method == "POST" || request.method == "PUT" || request.method == "PATCH" || request.method == "PRI";
    const bool hasLength = request.has_header("Content-Length");
    if (request.has_header("Transfer-Encoding") || (takesBody && !hasLength))
        response.status = 411;
    else if (request.has_header("Content-Encoding"))
        response.status = 415;
    else if (hasLength && !LengthOf(request))
        response.status = 400;
    else if (hasLength && *LengthOf(request) > LocalServer::MaxBodyBytes)
        response.status = 413; // Whatever the method: a GET's is dropped unread, and with it the connection.
    else if (request.method == "DELETE" && !hasLength) {
        answerWithoutBody();
        return httplib::Server::HandlerResponse::Handled;
    } else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
}

/// A refusal before any route ends its connection, so its answer says "Connection: close", once. The library writes
/// that header itself for a request that asked to close, and else one that keeps the connection, so the request is
/// made to ask.
httplib::Server::HandlerResponse SayWhenClosing(const httplib::Request& request, httplib::Response&) {
    if (!routed) {
        // The library's own request, which it reads again as it writes the answer; it hands it over as const only.
        auto& closing = const_cast<httplib::Request&>(request);
        closing.headers.erase("Connection");
        closing.headers.emplace("Connection", "close");
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

const RouteFamily ping("api", "", {{"GET", "/ping", [](const Request&) { return Response{.Body = "{}"}; }, OnlyReads}});

} // namespace

void Answer(DatabasePool& databases, const ServerFolder& folder, const httplib::Request& from, httplib::Response& to) {
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : from.headers)
        headers.emplace(ToLower(name), value);
    const std::string path = from.target.substr(0, from.target.find('?'));
    std::map<std::string, std::string> params;
    const auto host = headers.find("host");
    const Route* route =
        RouteFamily::Match(host != headers.end() ? host->second : std::string(), from.method, path, params);
    const auto receive = [&](Database& database) {
        Request request{database, folder.Path(), from.method, path, headers, {}, from.body, params};
        request.Query.insert(from.params.begin(), from.params.end());
        request.Address = from.remote_addr;
        return request;
    };

    // Here, before the request takes its turn, so that a large body holds up no one else; and only for a route that
    // reads it, and for a user's route only once the token is found good, so that until then a body costs its bytes.
    ParsedJson parsed = ParseJson({});
    if (route && route->Body == FromSignedIn) {
        bool known = false;
        databases.Transact(Database::Access::Reads, [&](Database& database) { known = IsSignedIn(receive(database)); });
        parsed = known ? ParseJson(from.body) : ParsedJson{nullptr, "The identity token is not valid.", 401};
    } else if (route && route->Body == FromAnyone) {
        parsed = ParseJson(from.body);
    }
    const Response response = RouteFamily::Dispatch(databases, route, [&](Database& database) {
        Request request = receive(database);
        request.Parsed = parsed;
        return request;
    });
    to.status = response.Status;
    if (response.File.empty()) {
        to.set_content(response.Body, response.ContentType);
    } else if (auto file = std::make_shared<std::ifstream>(response.File, std::ios::binary);
               file->is_open() && file->seekg(0, std::ios::end)) {
        const auto size = static_cast<size_t>(file->tellg());
        to.set_content_provider(size, response.ContentType,
                                [file](size_t offset, size_t length, httplib::DataSink& sink) {
                                    char piece[FilePiece];
                                    const size_t count = std::min(length, sizeof piece);
                                    file->seekg(static_cast<std::streamoff>(offset));
                                    if (!file->read(piece, static_cast<std::streamsize>(count)))
                                        return false; // Cut short: the client sees the answer end early.
                                    return sink.write(piece, count);
                                });
    } else {
        to.status = 404;
        to.set_content(R"({"error":"There is no such file.","kind":0})", "application/json");
    }
    to.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(DateTime::UtcNow().ToUnixSeconds())));
    for (const auto& [name, value] : response.Headers)
        to.set_header(name, value);
}

/// Reads and answers requests on streams that `Connections` gives it.
class LocalServer::Https final : public httplib::SSLServer {
public:
    Https(const char* certificate, const char* key) : SSLServer(certificate, key) {
        // The library sends a body that comes in pieces only while it deems itself listening, by its socket's being
        // set. `Connections` listens in its place, so it holds a descriptor of nothing, which it never uses.
        svr_sock_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
    ~Https() override {
        if (const int held = svr_sock_.exchange(INVALID_SOCKET); held >= 0)
            close(held);
    }

    bool Serve(httplib::Stream& stream, bool last, bool& closed) {
        routed = false;
        const bool served = process_request(stream, last, closed, [](httplib::Request&) {});
        closed = closed || !routed;
        return served;
    }
};

LocalServer::LocalServer(const std::filesystem::path& dataFolder, int port, size_t connections)
    : _folder(dataFolder), _databases(_folder.DatabaseFile(), std::min<size_t>(connections, ReadersAtMost())) {
    RouteFamily::CreateTables(_databases.Writer());
    _folder.EnsureCertificate();
    _http = std::make_unique<Https>(_folder.CertificateFile().c_str(), _folder.KeyFile().c_str());
    if (!_http->is_valid())
        throw IOException("The server's certificate cannot be used.");

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        routed = true;
        Answer(_databases, _folder, request, response);
    };
    _http->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    _http->set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
        return RefuseUnboundedBodies(request, response, [&] { answer(request, response); });
    });
    _http->set_error_handler(httplib::Server::HandlerWithResponse(&SayWhenClosing));
    _http->set_payload_max_length(MaxBodyBytes).set_keep_alive_timeout(KeepAliveSeconds);
    _http->set_keep_alive_max_count(RequestsPerConnection);

    _connections.emplace(
        _http->ssl_context(),
        [this](httplib::Stream& stream, bool last, bool& closed) { return _http->Serve(stream, last, closed); },
        Connections::Limits{.Readers = std::clamp<size_t>(std::thread::hardware_concurrency() / 4, 1, 4),
                            .Workers = connections,
                            .PerAddress = std::max<size_t>(1, connections / 2),
                            .MostHeadBytes = MaxHeaderBytes,
                            .MostBodyBytes = MaxBodyBytes,
                            .MostRequests = RequestsPerConnection,
                            .RequestDeadline = RequestDeadline,
                            .KeepAlive = std::chrono::seconds(KeepAliveSeconds),
                            .Aside = 2 * connections},
        port);
}

LocalServer::~LocalServer() {
    _connections.reset(); // Before what it answers with.
}

std::string LocalServer::Address() const {
    return fmt::format("127.0.0.1:{}", Port());
}

std::string LocalServer::Certificate() const {
    return ReadFile(_folder.CertificateFile()).value_or("");
}

} // namespace VORN::Server
