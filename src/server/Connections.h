#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace httplib {
class Stream;
} // namespace httplib

namespace VORN::Server {

/// Where the first request in a connection's bytes ends, by its line, its headers and the length that they announce.
struct Framing {
    size_t Head = 0;       ///< Bytes of its line and headers, through the empty line; 0 while they are still arriving.
    size_t Body = 0;       ///< Bytes of its body that follow them.
    bool Refused = false;  ///< Its body is not read: a length that is too large or no plain number, one given twice,
                           ///< or a transfer coding. Its connection ends after its answer.
    bool Continue = false; ///< The client waits for "100 Continue" before it sends the body.
};

/// Frames the request at the front of `bytes`. Only lines that end in CRLF count, as the request parser reads them.
/// Heads longer than `mostHead` are refused whole: `Head` is then `mostHead`.
Framing FrameOf(std::string_view bytes, size_t mostHead, size_t mostBody);

/// Takes TLS connections on loopback and hands each request on them to `Serve`, on workers of its own, once it has
/// arrived whole: a few readers of their own complete the handshakes and read the connections, each those that it
/// took, so that a client that sends slowly holds no worker. Each request, from its first byte to the end of its body,
/// must arrive within `Limits::RequestDeadline`, or its connection is closed; so must the handshake and the first
/// request together. A worker takes the request that has waited longest of those from addresses that hold fewer than
/// `Limits::PerAddress` workers. Requests that come one after another on a connection, even inside one TLS record, are
/// answered in turn, and none is read after one whose body was refused. An idle connection is closed after
/// `Limits::KeepAlive`, and at once when a new one comes to its reader while the server holds as many as it may.
/// Thread-safe; answers from the end of its construction to its destruction.
class Connections {
public:
    struct Limits {
        size_t Readers = 1;         ///< Threads that take and read connections; at least 1.
        size_t Workers = 12;        ///< Requests answered at once; at least 1.
        size_t PerAddress = 6;      ///< Of those, from one address; at least 1. A fewer is a lock-out of a busy client.
        size_t Waiting = 1024;      ///< Connections held beside `Workers`; one more is closed at once, unless an idle
                                    ///< one can go. One address holds at most a quarter of them beside its workers.
        size_t MostHeadBytes = 0;   ///< Of one request's line and headers; a longer head is refused.
        size_t MostBodyBytes = 0;   ///< Of one request's body; a longer one is not read.
        size_t MostRequests = 1000; ///< On one connection; the last is answered with "Connection: close".
        std::chrono::milliseconds RequestDeadline{
            10'000};                                ///< For the handshake, and each request after its first byte.
        std::chrono::milliseconds KeepAlive{2'000}; ///< An idle connection waits this long for its next request.
        size_t Aside = 24; ///< Requests that wait at once `AsideFromWorkers`, each on a thread beside the workers.
    };
    /// Answers one request, which `stream` holds whole; false when the connection must end. `last` says it is its
    /// last; `closed` is set when the connection must end after it.
    using Serve = std::function<bool(httplib::Stream& stream, bool last, bool& closed)>;

    /// Listens on 127.0.0.1 at `port`, a free one for 0. Throws when it cannot. `tls` must outlive this.
    Connections(ssl_ctx_st* tls, Serve serve, Limits limits, int port);
    /// Ends idle connections at once, answers the requests that have arrived, and lets those still arriving finish
    /// within their deadline.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    int Port() const { return _port; }

    /// Runs `work`, which waits long for something other than the server's work, such as a hash that only a few may
    /// compute at once, on the calling worker's thread while that no longer counts as a worker: another thread takes
    /// the next request meanwhile, so that many such waits hold up no other request. False, without running it, when
    /// `Limits::Aside` requests of the caller's server wait so already. Run on any other thread, it simply runs `work`.
    static bool AsideFromWorkers(const std::function<void()>& work);

private:
    struct Connection;
    struct Reader;

    void ReadWhileOpen(Reader& reader);
    void WorkWhileOpen();
    void Accept(Reader& reader);
    /// Hands the connection to a worker once its request is whole, and ends it when it fails or its time is up.
    void Advance(Connection& connection);
    /// Reads what has come, up to the end of the request being read; false when the client has gone. Called by the
    /// worker that has the connection, or else by the reader.
    bool ReadSome(Connection& connection);
    /// Watches the connection for `events`, or for none.
    void Watch(Connection& connection, unsigned events);
    void End(Connection& connection);
    /// Ends the connection after its last answer, once the client has stopped sending or its time is up.
    void Linger(Connection& connection);
    /// Drops what a connection that is ending receives, and ends it when the client does.
    void Drain(Connection& connection);
    /// Serves the connection's whole request on a worker. `closing` makes it the last.
    void Answer(Connection& connection, bool closing);
    /// Whether the server holds as many connections as it may, or as many from `address`.
    bool IsFull(const std::string& address);
    /// Makes room for one more connection from `address` by closing an idle one of the reader's; false when none can
    /// go.
    bool LetIdleGo(Reader& reader, const std::string& address);

    ssl_ctx_st* _tls;
    Serve _serve;
    Limits _limits;
    int _listening = -1;
    int _port = 0;
    std::vector<std::unique_ptr<Reader>> _readers;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Connection*> _ready;          ///< Whole requests, oldest first, waiting for a worker.
    std::map<std::string, size_t> _served;   ///< Workers busy with requests, by address.
    size_t _openCount = 0;                   ///< Connections, of every reader.
    std::map<std::string, size_t> _openFrom; ///< Of those, by address.
    bool _closing = false;
    size_t _readersLeft = 0;
    bool _readerDone = false;          ///< Every reader has ended its connections.
    std::vector<std::thread> _workers; ///< `Limits::Workers` of them, and more once some have waited aside.
    size_t _working = 0;               ///< Workers answering a request, less those that wait aside.
    size_t _aside = 0;                 ///< Workers that wait aside.
    size_t _idle = 0;                  ///< Workers waiting for a request.
};

} // namespace VORN::Server
