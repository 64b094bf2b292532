#pragma once

#include "server/Connections.h"
#include "server/Database.h"
#include "server/ServerFolder.h"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace VORN::Server {

/// Answers one request of the HTTP library from the route families, on the pool's readers or its writer as the
/// route's access says.
void Answer(DatabasePool& databases, const ServerFolder& folder, const httplib::Request& from, httplib::Response& to);

/// Stands in for the game's servers: every `RouteFamily`, over HTTPS on loopback, on threads of its own. It answers
/// from the end of its construction to its destruction, and keeps its state in the data folder.
class LocalServer {
public:
    /// A larger body is answered with 413.
    static constexpr size_t MaxBodyBytes = size_t{2} << 20;

    /// Requests answered at once: a game sends up to four together, so a game's own server has room for that game.
    /// One address holds at most half of them; others wait their turn.
    static constexpr size_t OneGameConnections = 12;
    /// For a server that many games share, as `tarnox-server` is.
    static constexpr size_t SharedConnections = 256;
    /// A request's headers and body arrive within it from their first byte, or its connection is closed.
    static constexpr std::chrono::seconds RequestDeadline{10};

    /// Port 0 takes a free one. Throws when the folder or the port cannot be used.
    explicit LocalServer(const std::filesystem::path& dataFolder, int port = 0,
                         size_t connections = OneGameConnections);
    /// Waits up to a few seconds for connections that clients still hold open.
    ~LocalServer();

    int Port() const { return _connections->Port(); }
    /// "127.0.0.1:port".
    std::string Address() const;
    /// In PEM.
    std::string Certificate() const;

private:
    class Https;

    ServerFolder _folder;
    DatabasePool _databases;
    std::unique_ptr<Https> _http;
    std::optional<Connections> _connections;
};

} // namespace VORN::Server
