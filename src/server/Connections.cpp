#include "server/Connections.h"

#include "core/Exception.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstring>
#include <malloc.h>
#include <optional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VORN::Server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often the reader looks for connections whose time is up.
constexpr std::chrono::milliseconds Sweep{50};
constexpr size_t ReadChunk = 16 << 10;
/// What a client that asks before it sends its body waits for.
constexpr std::string_view GoOn = "HTTP/1.1 100 Continue\r\n\r\n";
/// A request at least this long is large: what a connection keeps of its bytes between requests stays below it, and
/// the memory that answering one took is given back to the system.
constexpr size_t LargeRequest = 256 << 10;

/// Large requests being answered, by the servers of the process.
std::atomic<int> largeAnswering = 0;

/// Until `socket` has one of `events`, an error or its end, or the deadline passes.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd wanted{socket, events, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

/// What OpenSSL asks to wait for before its call is tried again; 0 for a failure. The thread's queue of errors must
/// have been empty before the call, or an old failure would be taken for this one's.
short Awaited(SSL* ssl, int result) {
    switch (SSL_get_error(ssl, result)) {
    case SSL_ERROR_WANT_READ: return POLLIN;
    case SSL_ERROR_WANT_WRITE: return POLLOUT;
    default: return 0;
    }
}

std::string AddressOf(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

/// The address and port of one end of `socket`: `name` is getpeername for the far end, getsockname for ours.
void EndOf(int socket, decltype(&getsockname) name, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    name(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ip = AddressOf(address);
    port = ntohs(address.sin_port);
}

void BlockBrokenPipes() {
    // A write to a client that has gone fails with EPIPE on this thread rather than end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// A request that a worker answers: what it reads is the request as it arrived, and what it writes goes to the client.
class RequestStream final : public httplib::Stream {
public:
    /// `wentOn` says that the client was told to go on with its body, so that the request parser's telling it again
    /// is dropped.
    RequestStream(SSL* ssl, int socket, std::string_view request, bool wentOn, std::chrono::milliseconds writeTime)
        : _ssl(ssl), _socket(socket), _request(request), _wentOn(wentOn), _writeTime(writeTime) {}

    bool is_readable() const override { return _read < _request.size(); }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, Clock::now() + _writeTime); }

    ssize_t read(char* into, size_t size) override {
        const size_t count = std::min(size, _request.size() - _read);
        std::memcpy(into, _request.data() + _read, count);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        if (std::exchange(_wentOn, false) && std::string_view(from, size) == GoOn)
            return static_cast<ssize_t>(size);
        const int most = static_cast<int>(std::min(size, size_t{INT_MAX}));
        const Clock::time_point deadline = Clock::now() + _writeTime;
        while (true) {
            ERR_clear_error();
            const int count = SSL_write(_ssl, from, most);
            if (count > 0)
                return count;
            const short events = Awaited(_ssl, count);
            if (events == 0 || !WaitFor(_socket, events, deadline))
                return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { EndOf(_socket, &getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { EndOf(_socket, &getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    SSL* _ssl;
    int _socket;
    std::string_view _request;
    bool _wentOn;
    size_t _read = 0;
    std::chrono::milliseconds _writeTime;
};

} // namespace

Framing FrameOf(std::string_view bytes, size_t mostHead, size_t mostBody) {
    const std::string_view head = bytes.substr(0, mostHead);
    size_t position = head.find('\n');
    if (position == std::string_view::npos)
        return bytes.size() >= mostHead ? Framing{mostHead, 0, true} : Framing{};
    ++position; // Past the request line.
    std::optional<size_t> length;
    bool refused = false;
    bool goOn = false;
    while (true) {
        const size_t end = head.find('\n', position);
        if (end == std::string_view::npos)
            return bytes.size() >= mostHead ? Framing{mostHead, 0, true} : Framing{};
        const std::string_view line = head.substr(position, end + 1 - position);
        position = end + 1;
        if (line == "\r\n")
            break;
        const size_t colon = line.find(':');
        if (!line.ends_with("\r\n") || colon == std::string_view::npos)
            continue; // The parser passes over it too.
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1, line.size() - colon - 3);
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        value.remove_suffix(value.size() - (value.find_last_not_of(" \t") + 1));
        if (SameName(name, "Transfer-Encoding")) {
            refused = true;
        } else if (SameName(name, "Expect")) {
            goOn = SameName(value, "100-continue");
        } else if (SameName(name, "Content-Length")) {
            size_t given = 0;
            const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), given);
            refused = refused || length || value.empty() || error != std::errc() ||
                      last != value.data() + value.size() || given > mostBody;
            length = given;
        }
    }
    if (refused)
        return {position, 0, true, false};
    return {position, length.value_or(0), false, goOn && length.value_or(0) > 0};
}

struct Connections::Connection {
    enum class Phase {
        Handshake,
        Reading, ///< A request, or after the handshake the first, is arriving.
        Idle,    ///< Between requests.
        Out,     ///< Its request waits for a worker or is being answered; the reader leaves it alone.
        Ending,  ///< Answered for the last time: what the client still sends, up to a request's worth, is dropped so
                 ///< that the answer is not lost to a reset, until the client ends too or the connection's time is up.
    };

    Reader* Owner = nullptr;
    int Socket = -1;
    SSL* Ssl = nullptr;
    std::string Address;
    std::atomic<Phase> Now = Phase::Handshake; ///< Set by a worker only while `Out`, last of what it changes.
    Clock::time_point Deadline;
    unsigned Watched = 0; ///< Epoll events; 0 while it is not watched.
    std::string Bytes;    ///< Of the request being read, and at most the start of the next one after its head.
    Framing Frame;        ///< Once its head has come.
    size_t Scanned = 0;   ///< Of `Bytes`, looked through for the end of the head.
    bool WentOn = false;  ///< Told to go on with the body of the request being read.
    size_t Answered = 0;
    size_t Dropped = 0;  ///< Bytes, once it is ending.
    bool Ending = false; ///< Set by its worker: it ends when it comes back.

    size_t FrameBytes() const { return Frame.Head + (Frame.Refused ? 0 : Frame.Body); }
    bool IsWhole() const { return Frame.Head != 0 && Bytes.size() >= FrameBytes(); }
};

/// One thread's connections, and how it is woken.
struct Connections::Reader {
    int Events = -1;        ///< Its epoll.
    int Wake[2] = {-1, -1}; ///< Written to wake it: on closing, and when a worker gives back a connection to end.
    std::map<Connection*, std::unique_ptr<Connection>> Open; ///< Its alone.
    std::vector<Connection*> Returned;                       ///< Given back by workers to be ended; under the mutex.
    std::thread Thread;

    void Close() {
        for (const int descriptor : {Wake[0], Wake[1], Events})
            if (descriptor >= 0)
                close(descriptor);
    }
};

Connections::Connections(ssl_ctx_st* tls, Serve serve, Limits limits, int port)
    : _tls(tls), _serve(std::move(serve)), _limits(limits) {
    _limits.Workers = std::max<size_t>(1, _limits.Workers);
    _limits.PerAddress = std::clamp<size_t>(_limits.PerAddress, 1, _limits.Workers);
    _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Without it a restarted server could not take its port back while old connections linger.
    setsockopt(_listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (_listening < 0 || bind(_listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listening, SOMAXCONN) != 0 ||
        getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (_listening >= 0)
            close(_listening);
        throw IOException(fmt::format("The server cannot listen on port {}.", port));
    }
    _port = ntohs(address.sin_port);
    for (size_t index = 0; index < std::max<size_t>(1, _limits.Readers); ++index) {
        auto& reader = *_readers.emplace_back(std::make_unique<Reader>());
        // Each reader takes new connections as it has time for them, so that a burst spreads over them.
        epoll_event listen{EPOLLIN | EPOLLEXCLUSIVE, {.ptr = &_listening}};
        epoll_event wake{EPOLLIN, {.ptr = reader.Wake}};
        if (pipe2(reader.Wake, O_CLOEXEC | O_NONBLOCK) != 0 || (reader.Events = epoll_create1(EPOLL_CLOEXEC)) < 0 ||
            epoll_ctl(reader.Events, EPOLL_CTL_ADD, _listening, &listen) != 0 ||
            epoll_ctl(reader.Events, EPOLL_CTL_ADD, reader.Wake[0], &wake) != 0) {
            for (const auto& made : _readers)
                made->Close();
            close(_listening);
            throw IOException(fmt::format("The server cannot listen on port {}.", port));
        }
    }
    for (size_t index = 0; index < _limits.Workers; ++index)
        _workers.emplace_back([this] { WorkWhileOpen(); });
    _readersLeft = _readers.size();
    for (const auto& reader : _readers)
        reader->Thread = std::thread([this, &reader = *reader] { ReadWhileOpen(reader); });
}

Connections::~Connections() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
        _changed.notify_all();
    }
    for (const auto& reader : _readers) {
        [[maybe_unused]] const ssize_t written = write(reader->Wake[1], "", 1);
    }
    for (const auto& reader : _readers)
        reader->Thread.join(); // Once every connection has ended.
    for (std::thread& worker : _workers)
        worker.join();
    for (const auto& reader : _readers)
        reader->Close();
    close(_listening);
}

void Connections::ReadWhileOpen(Reader& reader) {
    BlockBrokenPipes();
    bool listening = true;
    Clock::time_point swept = Clock::now();
    epoll_event events[64];
    while (true) {
        const int count =
            epoll_wait(reader.Events, events, static_cast<int>(std::size(events)), static_cast<int>(Sweep.count()));
        bool closing = false;
        std::vector<Connection*> returned;
        {
            const std::scoped_lock lock(_mutex);
            closing = _closing;
            returned.swap(reader.Returned);
        }
        for (int index = 0; index < count; ++index) {
            void* what = events[index].data.ptr;
            if (what == &_listening) {
                Accept(reader);
            } else if (what == reader.Wake) {
                char drained[64];
                while (read(reader.Wake[0], drained, sizeof drained) > 0) {
                }
            } else if (const auto found = reader.Open.find(static_cast<Connection*>(what));
                       found == reader.Open.end()) {
                continue;
            } else if (found->second->Now == Connection::Phase::Ending) {
                Drain(*found->second);
            } else if (found->second->Now != Connection::Phase::Out) {
                Advance(*found->second); // While a worker has it, it is told again once the worker lets go.
            }
        }
        for (Connection* connection : returned)
            Linger(*connection);

        const Clock::time_point now = Clock::now();
        if (!closing && now - swept < Sweep)
            continue;
        swept = now;
        if (closing && std::exchange(listening, false))
            epoll_ctl(reader.Events, EPOLL_CTL_DEL, _listening, nullptr);
        std::vector<Connection*> ended;
        for (const auto& [key, connection] : reader.Open) {
            const Connection::Phase phase = connection->Now;
            if (phase != Connection::Phase::Out &&
                (connection->Deadline <= now || (closing && phase != Connection::Phase::Reading)))
                ended.push_back(key);
        }
        for (Connection* connection : ended)
            End(*connection);
        if (closing && reader.Open.empty()) {
            const std::scoped_lock lock(_mutex);
            _readerDone = --_readersLeft == 0;
            _changed.notify_all();
            return;
        }
    }
}

void Connections::Accept(Reader& reader) {
    // A few at a time, so that the other readers take their share of a burst.
    for (int taken = 0; taken < 16; ++taken) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(_listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE) // Out of descriptors: give others time to close theirs.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::string from = AddressOf(address);
        SSL* ssl = IsFull(from) && !LetIdleGo(reader, from) ? nullptr : SSL_new(_tls);
        if (!ssl || SSL_set_fd(ssl, socket) != 1) {
            if (ssl)
                SSL_free(ssl);
            close(socket);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->Owner = &reader;
        connection->Socket = socket;
        connection->Ssl = ssl;
        connection->Address = std::move(from);
        // The handshake and the first request share one deadline, as a client sends them at once.
        connection->Deadline = Clock::now() + _limits.RequestDeadline;
        Connection& added = *connection;
        {
            const std::scoped_lock lock(_mutex);
            ++_openCount;
            ++_openFrom[added.Address];
        }
        reader.Open.emplace(&added, std::move(connection));
        Advance(added);
    }
}

bool Connections::IsFull(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    const auto from = _openFrom.find(address);
    // One address may hold a quarter of the connections beyond its workers, so that it cannot shut others out.
    return _openCount >= _limits.Workers + _limits.Waiting ||
           (from != _openFrom.end() && from->second >= _limits.PerAddress + std::max<size_t>(1, _limits.Waiting / 4));
}

bool Connections::LetIdleGo(Reader& reader, const std::string& address) {
    bool fromThere = false;
    {
        const std::scoped_lock lock(_mutex);
        const auto from = _openFrom.find(address);
        fromThere =
            from != _openFrom.end() && from->second >= _limits.PerAddress + std::max<size_t>(1, _limits.Waiting / 4);
    }
    Connection* longest = nullptr;
    for (const auto& [key, connection] : reader.Open)
        if (connection->Now == Connection::Phase::Idle && (!fromThere || connection->Address == address) &&
            (!longest || connection->Deadline < longest->Deadline))
            longest = key;
    if (!longest)
        return false;
    End(*longest);
    return true;
}

void Connections::Advance(Connection& connection) {
    if (connection.Now == Connection::Phase::Handshake) {
        ERR_clear_error();
        const int result = SSL_accept(connection.Ssl);
        if (result != 1) {
            const short events = Awaited(connection.Ssl, result);
            if (events == 0)
                End(connection);
            else
                Watch(connection, events == POLLIN ? EPOLLIN : EPOLLOUT);
            return;
        }
        connection.Now = Connection::Phase::Reading;
    }
    if (!ReadSome(connection)) {
        End(connection);
        return;
    }
    if (!connection.IsWhole())
        return;
    Watch(connection, 0);
    connection.Now = Connection::Phase::Out;
    const std::scoped_lock lock(_mutex);
    _ready.push_back(&connection);
    _changed.notify_one();
}

bool Connections::ReadSome(Connection& connection) {
    char chunk[ReadChunk];
    while (true) {
        if (connection.Frame.Head == 0 && !connection.Bytes.empty()) {
            // The head is framed once its end has come, so that one arriving a byte at a time is looked through once.
            const bool ended = connection.Bytes.find("\n\r\n", connection.Scanned) != std::string::npos ||
                               connection.Bytes.size() >= _limits.MostHeadBytes;
            connection.Scanned = std::max<size_t>(connection.Bytes.size(), 2) - 2;
            if (ended) {
                connection.Frame = FrameOf(connection.Bytes, _limits.MostHeadBytes, _limits.MostBodyBytes);
                connection.Bytes.reserve(connection.FrameBytes()); // At once, not twice as much as it grows.
            }
        }
        if (connection.Frame.Continue && !connection.WentOn && !connection.IsWhole()) {
            // At once, without a worker; a client that does not hear it goes on after a while all the same.
            ERR_clear_error();
            connection.WentOn = SSL_write(connection.Ssl, GoOn.data(), static_cast<int>(GoOn.size())) > 0;
        }
        if (connection.IsWhole())
            return true;
        // Never beyond the request, so that nothing after a refused one is read, and one whole is answered first.
        const size_t wanted = connection.Frame.Head != 0 ? connection.FrameBytes() : _limits.MostHeadBytes;
        ERR_clear_error();
        const int count =
            SSL_read(connection.Ssl, chunk, static_cast<int>(std::min(sizeof chunk, wanted - connection.Bytes.size())));
        if (count > 0) {
            if (connection.Now == Connection::Phase::Idle) {
                connection.Now = Connection::Phase::Reading;
                connection.Deadline = Clock::now() + _limits.RequestDeadline;
            }
            connection.Bytes.append(chunk, static_cast<size_t>(count));
            continue;
        }
        const short events = Awaited(connection.Ssl, count);
        if (events == 0)
            return false; // The client has gone, or failed.
        Watch(connection, events == POLLIN ? EPOLLIN : EPOLLOUT);
        return true;
    }
}

void Connections::Linger(Connection& connection) {
    SSL_shutdown(connection.Ssl);
    shutdown(connection.Socket, SHUT_WR);
    connection.Now = Connection::Phase::Ending;
    connection.Deadline = Clock::now() + _limits.KeepAlive;
    Drain(connection);
}

void Connections::Drain(Connection& connection) {
    char dropped[ReadChunk];
    // A bounded amount at a time, so that one client cannot keep the reader from the others.
    for (int turn = 0; turn < 16; ++turn) {
        const ssize_t count = recv(connection.Socket, dropped, sizeof dropped, 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
            (connection.Dropped += std::max<ssize_t>(count, 0)) > _limits.MostHeadBytes + _limits.MostBodyBytes) {
            End(connection);
            return;
        }
        if (count < 0)
            break;
    }
    Watch(connection, EPOLLIN);
}

void Connections::Watch(Connection& connection, unsigned events) {
    if (events == connection.Watched)
        return;
    epoll_event wanted{events, {.ptr = &connection}};
    const int change = events == 0 ? EPOLL_CTL_DEL : connection.Watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    if (epoll_ctl(connection.Owner->Events, change, connection.Socket, &wanted) == 0)
        connection.Watched = events;
}

void Connections::End(Connection& connection) {
    Watch(connection, 0);
    if (connection.Now != Connection::Phase::Ending)
        SSL_shutdown(connection.Ssl); // Without waiting for the client's answer.
    SSL_free(connection.Ssl);
    ERR_clear_error(); // What a shutdown on a connection that the client has closed left.
    close(connection.Socket);
    {
        const std::scoped_lock lock(_mutex);
        --_openCount;
        if (const auto from = _openFrom.find(connection.Address); from != _openFrom.end() && --from->second == 0)
            _openFrom.erase(from);
    }
    connection.Owner->Open.erase(&connection);
}

namespace {

/// The server whose worker the thread is, if it is one.
thread_local Connections* workingFor = nullptr;

} // namespace

bool Connections::AsideFromWorkers(const std::function<void()>& work) {
    Connections* server = workingFor;
    if (!server) {
        work();
        return true;
    }
    {
        const std::scoped_lock lock(server->_mutex);
        if (server->_aside >= server->_limits.Aside)
            return false;
        ++server->_aside;
        --server->_working;
        // A thread more, unless one waits for a request already; they stay for the next time.
        if (server->_idle == 0 && !server->_closing)
            server->_workers.emplace_back([server] { server->WorkWhileOpen(); });
        server->_changed.notify_one();
    }
    const struct Back {
        ~Back() {
            const std::scoped_lock lock(server->_mutex);
            --server->_aside;
            ++server->_working;
        }
        Connections* server;
    } back{server};
    work();
    return true;
}

void Connections::WorkWhileOpen() {
    BlockBrokenPipes();
    workingFor = this;
    std::unique_lock lock(_mutex);
    while (true) {
        auto next = _ready.end();
        ++_idle;
        _changed.wait(lock, [&] {
            next = _working >= _limits.Workers
                       ? _ready.end()
                       : std::ranges::find_if(_ready, [&](const Connection* waiting) {
                             const auto served = _served.find(waiting->Address);
                             return served == _served.end() || served->second < _limits.PerAddress;
                         });
            return _readerDone || next != _ready.end();
        });
        --_idle;
        if (next == _ready.end())
            return;
        Connection& connection = **next;
        _ready.erase(next);
        // One at a time, and each that takes a request wakes the next, as hundreds of workers may wait.
        if (!_ready.empty())
            _changed.notify_one();
        const std::string address = connection.Address;
        ++_served[address];
        ++_working;
        const bool closing = _closing;
        lock.unlock();
        Answer(connection, closing);
        // The next request may have come with this one or while it was answered: one that is whole goes straight
        // back in line, and the reader watches for the rest.
        const bool gone = !connection.Ending && !ReadSome(connection);
        lock.lock();
        --_working;
        if (--_served[address] == 0)
            _served.erase(address);
        if (connection.Ending || gone) {
            connection.Ending = true;
            connection.Owner->Returned.push_back(&connection);
            [[maybe_unused]] const ssize_t written = write(connection.Owner->Wake[1], "", 1);
        } else if (connection.IsWhole()) {
            _ready.push_back(&connection);
        } else {
            const bool idle = connection.Bytes.empty();
            connection.Deadline = Clock::now() + (idle ? _limits.KeepAlive : _limits.RequestDeadline);
            connection.Now = idle ? Connection::Phase::Idle : Connection::Phase::Reading;
        }
        // No one to wake: this worker looks at what waits, and what its address's share now lets in, itself.
    }
}

void Connections::Answer(Connection& connection, bool closing) {
    RequestStream stream(connection.Ssl, connection.Socket,
                         std::string_view(connection.Bytes).substr(0, connection.FrameBytes()), connection.WentOn,
                         _limits.RequestDeadline);
    const bool last = ++connection.Answered >= _limits.MostRequests || closing || connection.Frame.Refused;
    const bool large = connection.FrameBytes() >= LargeRequest;
    largeAnswering += large;
    bool closed = false;
    connection.Ending = !_serve(stream, last, closed) || closed || last;
    // A body that the request did not read, as a GET's, goes with it; the start of the next request stays.
    connection.Bytes.erase(0, connection.FrameBytes());
    if (connection.Bytes.capacity() >= LargeRequest)
        connection.Bytes.shrink_to_fit();
    connection.Frame = {};
    connection.Scanned = 0;
    connection.WentOn = false;
    // The allocator keeps what a thread freed for that thread's next use, and with hundreds of workers that adds up to
    // many times what is in use at once. The last of large requests that overlap hands it back.
    if (large && --largeAnswering == 0)
        malloc_trim(0);
}

} // namespace VORN::Server
