#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace httplib {
class Stream;
} // namespace httplib

namespace VORN::Server {

/// Takes TLS connections on loopback and hands each request on them to `Serve`, on workers of its own, so that no
/// client can hold more than its share of them: a connection waits in turn until a worker is free and its address
/// holds fewer than `Limits::PerAddress`. Each request, from its first byte to the end of its body, must arrive
/// within `Limits::RequestDeadline` and within `Limits::MostBytes`, or its connection is closed. Requests that come
/// one after another on a connection, even inside one TLS record, are answered in turn. An idle connection is closed
/// after `Limits::KeepAlive`, and at once when another connection waits for its worker. Thread-safe; answers from the
/// end of its construction to its destruction.
class Connections {
public:
    struct Limits {
        size_t Workers = 12;        ///< Connections served at once; at least 1.
        size_t PerAddress = 6;      ///< Of those, from one address; at least 1. A fewer is a lock-out of a busy client.
        size_t Waiting = 1024;      ///< Connections that may wait for a worker; one more is closed at once.
        size_t MostBytes = 0;       ///< Bytes of one request, headers and body; a larger one closes its connection.
        size_t MostRequests = 1000; ///< On one connection; the last is answered with "Connection: close".
        std::chrono::milliseconds RequestDeadline{
            10'000};                                ///< For the handshake, and each request after its first byte.
        std::chrono::milliseconds KeepAlive{2'000}; ///< An idle connection waits this long for its next request.
    };
    /// Answers one request read from `stream`; false when the connection must end. `last` says it is its last.
    using Serve = std::function<bool(httplib::Stream& stream, bool last, bool& closed)>;

    /// Listens on 127.0.0.1 at `port`, a free one for 0. Throws when it cannot. `tls` must outlive this.
    Connections(ssl_ctx_st* tls, Serve serve, Limits limits, int port);
    /// Ends idle connections at once, and lets those in a request finish within their deadline.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    int Port() const { return _port; }

private:
    struct Waiting {
        int Socket;
        std::string Address;
    };

    void AcceptWhileOpen();
    void WorkWhileOpen();
    /// Closes `socket` when done.
    void Converse(int socket, const std::string& address);
    /// Whether an idle connection from `address` should give up its worker: another connection waits that it could
    /// take, as no worker is free or as the other comes from the same address, which holds its share.
    bool ShouldLetGo(const std::string& address);
    bool IsClosing();

    ssl_ctx_st* _tls;
    Serve _serve;
    Limits _limits;
    int _listening = -1;
    int _wake[2] = {-1, -1}; ///< Written once, on closing, to end the wait for the next connection.
    int _port = 0;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Waiting> _waiting;
    std::map<std::string, size_t> _served; ///< Connections that workers hold, by address.
    size_t _idle = 0;                      ///< Workers without a connection.
    bool _closing = false;
    std::vector<std::thread> _workers;
    std::thread _accepting;
};

} // namespace VORN::Server
