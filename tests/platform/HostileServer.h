#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace VORN::Platform {

/// A certificate and its private key, in PEM.
struct TestCredentials {
    std::string Certificate;
    std::string Key;
};

/// A new self-signed certificate for `name`, good for a day.
TestCredentials MakeCertificate(const std::string& name);

/// A server on a loopback port, plain or over TLS, that answers each request with the next of its replies however
/// wrong they are, one connection at a time. It never streams a reply for more than ten seconds, and stops when
/// destroyed.
class HostileServer {
public:
    struct Reply {
        enum class Ending {
            Close, ///< Closes the connection, over TLS with its close_notify.
            Cut,   ///< Closes the socket without a word, as a connection cut on the way would end.
            Keep,  ///< Reads the next request on the same connection.
        };

        std::string Text;
        /// Sent after the text again and again, with the count so far, until it gives nothing or the client goes.
        std::function<std::string(int)> Then;
        std::chrono::milliseconds Pause{0}; ///< Before each of `Then`'s.
        Ending End = Ending::Close;
    };

    /// Over TLS with those credentials, or plain without.
    explicit HostileServer(std::optional<TestCredentials> tls = std::nullopt);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int Port() const { return _port; }
    void Script(std::vector<Reply> replies);
    /// The requests received, each as its head and body.
    std::vector<std::string> Requests() const;
    /// The connections accepted so far.
    int Connections() const { return _connections; }

private:
    struct Tls;

    void Serve();
    void Answer(int socket);

    int _port = 0;
    int _listener = -1;
    std::unique_ptr<Tls> _tls;
    mutable std::mutex _mutex;
    std::vector<Reply> _replies;
    std::vector<std::string> _requests;
    std::atomic<int> _connections = 0;
    std::atomic<bool> _stopping = false;
    std::jthread _thread;
};

} // namespace VORN::Platform
