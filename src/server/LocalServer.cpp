#include "server/LocalServer.h"

#include "core/DateTime.h"
#include "core/Text.h"
#include "server/Routes.h"

#include <fmt/chrono.h>
#include <httplib.h>

namespace VORN::Server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr int KeepAliveSeconds = 2;
constexpr size_t RequestsPerConnection = 1000;

/// More readers than cores would only wait for each other.
size_t ReadersAtMost() {
    return std::max(2u, std::thread::hardware_concurrency());
}

/// The library bounds only a plain body whose length is announced, so no other kind is read.
httplib::Server::HandlerResponse RefuseUnboundedBodies(const httplib::Request& request, httplib::Response& response) {
    const bool hasBody = request.method != "GET" && request.method != "HEAD" && request.method != "DELETE";
    if (request.has_header("Transfer-Encoding") || (hasBody && !request.has_header("Content-Length")))
        response.status = 411;
    else if (request.has_header("Content-Encoding"))
        response.status = 415;
    else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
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

    const Response response = RouteFamily::Dispatch(databases, route, [&](Database& database) {
        Request request{database, folder.Path(), from.method, path, headers, {}, from.body, params};
        request.Query.insert(from.params.begin(), from.params.end());
        return request;
    });
    to.status = response.Status;
    to.set_content(response.Body, response.ContentType);
    to.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(DateTime::UtcNow().ToUnixSeconds())));
    for (const auto& [name, value] : response.Headers)
        to.set_header(name, value);
}

LocalServer::LocalServer(const std::filesystem::path& dataFolder, int port, size_t connections)
    : _folder(dataFolder), _databases(_folder.DatabaseFile(), std::min<size_t>(connections, ReadersAtMost())) {
    RouteFamily::CreateTables(_databases.Writer());
    _folder.EnsureCertificate();
    _http = std::make_unique<httplib::SSLServer>(_folder.CertificateFile().c_str(), _folder.KeyFile().c_str());

    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        Answer(_databases, _folder, request, response);
    };
    _http->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    _http->set_pre_routing_handler(&RefuseUnboundedBodies).set_payload_max_length(MaxBodyBytes);
    _http->set_keep_alive_timeout(KeepAliveSeconds).set_keep_alive_max_count(RequestsPerConnection);
    _http->set_tcp_nodelay(true);
    _http->new_task_queue = [connections] { return new httplib::ThreadPool(connections); };
    // By default a second server could take the same port, and they would share the clients.
    _http->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _socket = socket;
    });

    _port = port == 0 ? _http->bind_to_any_port(Loopback) : _http->bind_to_port(Loopback, port) ? port : -1;
    if (_port < 0)
        throw IOException(fmt::format("The server cannot listen on port {}.", port));
    listen(_socket, SOMAXCONN); // The library queues five, and a client beyond them waits a second to try again.
    _listener = std::thread([this] { _http->listen_after_bind(); });
    while (!_http->is_running()) // Until then it could not be stopped.
        std::this_thread::yield();
}

LocalServer::~LocalServer() {
    _http->stop();
    _listener.join();
}

std::string LocalServer::Address() const {
    return fmt::format("{}:{}", Loopback, _port);
}

std::string LocalServer::Certificate() const {
    return ReadFile(_folder.CertificateFile()).value_or("");
}

} // namespace VORN::Server
