#pragma once

#include <future>
#include <memory>
#include <string>

namespace VORN::Server {
class LocalServer;
}

namespace VORN::Network {

/// Leads the game's host names to its stand-in servers for as long as it lives. Make one after the data folder is set
/// and before the first request.
class LocalServices {
public:
    struct Options {
        bool Offline = false; ///< No server, and no request goes out.
        /// "HOST:PORT" of a `tarnox-server`. When empty, one is started in this process, on a thread of its own, and
        /// requests wait for it.
        std::string Server;
    };

    /// In the data folder: a copy of the certificate.pem of the server that `Options::Server` names.
    static constexpr const char* CertificateFile = "server-certificate.pem";

    /// Throws, with a line for the player, when a server is named and its certificate is missing.
    explicit LocalServices(const Options& options);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

private:
    std::unique_ptr<Server::LocalServer> _server; ///< Stays null when it cannot start: the game is then offline.
    std::shared_future<void> _started;
};

} // namespace VORN::Network
