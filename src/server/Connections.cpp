#include "server/Connections.h"

#include "core/Exception.h"

#include <algorithm>
#include <climits>
#include <csignal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VORN::Server {
namespace {

using Clock = std::chrono::steady_clock;

/// How often a connection that waits for its next request looks whether it should give up its worker.
constexpr std::chrono::milliseconds IdleLook{50};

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

/// What OpenSSL asks to wait for before its call is tried again; 0 for a failure.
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

/// One request's side of a connection: what it reads must come before its deadline and within its bytes.
class TlsStream final : public httplib::Stream {
public:
    TlsStream(SSL* ssl, int socket, Clock::time_point deadline, size_t bytes, std::chrono::milliseconds writeTime)
        : _ssl(ssl), _socket(socket), _deadline(deadline), _bytesLeft(bytes), _writeTime(writeTime) {}

    bool is_readable() const override { return SSL_pending(_ssl) > 0 || WaitFor(_socket, POLLIN, _deadline); }
    bool is_writable() const override { return WaitFor(_socket, POLLOUT, Clock::now() + _writeTime); }

    ssize_t read(char* into, size_t size) override {
        if (_bytesLeft == 0)
            return -1;
        const int most = static_cast<int>(std::min({size, _bytesLeft, size_t{INT_MAX}}));
        while (true) {
            const int count = SSL_read(_ssl, into, most);
            if (count > 0) {
                _bytesLeft -= static_cast<size_t>(count);
                return count;
            }
            if (SSL_get_error(_ssl, count) == SSL_ERROR_ZERO_RETURN)
                return 0;
            const short events = Awaited(_ssl, count);
            if (events == 0 || !WaitFor(_socket, events, _deadline))
                return -1;
        }
    }

    ssize_t write(const char* from, size_t size) override {
        const int most = static_cast<int>(std::min(size, size_t{INT_MAX}));
        const Clock::time_point deadline = Clock::now() + _writeTime;
        while (true) {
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
    Clock::time_point _deadline;
    size_t _bytesLeft;
    std::chrono::milliseconds _writeTime;
};

} // namespace

Connections::Connections(ssl_ctx_st* tls, Serve serve, Limits limits, int port)
    : _tls(tls), _serve(std::move(serve)), _limits(limits) {
    _limits.Workers = std::max<size_t>(1, _limits.Workers);
    _limits.PerAddress = std::clamp<size_t>(_limits.PerAddress, 1, _limits.Workers);
    _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
        getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe2(_wake, O_CLOEXEC) != 0) {
        if (_listening >= 0)
            close(_listening);
        throw IOException(fmt::format("The server cannot listen on port {}.", port));
    }
    _port = ntohs(address.sin_port);
    for (size_t index = 0; index < _limits.Workers; ++index)
        _workers.emplace_back([this] { WorkWhileOpen(); });
    _accepting = std::thread([this] { AcceptWhileOpen(); });
}

Connections::~Connections() {
    {
        const std::scoped_lock lock(_mutex);
        _closing = true;
        _changed.notify_all();
    }
    [[maybe_unused]] const ssize_t written = write(_wake[1], "", 1);
    _accepting.join();
    for (std::thread& worker : _workers)
        worker.join();
    for (const Waiting& waiting : _waiting)
        close(waiting.Socket);
    close(_listening);
    close(_wake[0]);
    close(_wake[1]);
}

void Connections::AcceptWhileOpen() {
    pollfd wanted[2] = {{_listening, POLLIN, 0}, {_wake[0], POLLIN, 0}};
    while (true) {
        if (poll(wanted, 2, -1) < 0 && errno != EINTR)
            return;
        if (wanted[1].revents != 0)
            return;
        if (wanted[0].revents == 0)
            continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(_listening, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EMFILE || errno == ENFILE) // Out of descriptors: give others time to close theirs.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::string from = AddressOf(address);

        const std::scoped_lock lock(_mutex);
        // One address may fill a quarter of the queue, so that it cannot shut the others out of it either.
        const auto fromThere = std::ranges::count(_waiting, from, &Waiting::Address);
        if (_waiting.size() >= _limits.Waiting ||
            static_cast<size_t>(fromThere) >= std::max<size_t>(1, _limits.Waiting / 4)) {
            close(socket);
            continue;
        }
        _waiting.push_back({socket, std::move(from)});
        _changed.notify_all();
    }
}

void Connections::WorkWhileOpen() {
    // A write to a client that has gone fails with EPIPE on this thread rather than end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::unique_lock lock(_mutex);
    ++_idle;
    while (true) {
        auto next = _waiting.end();
        _changed.wait(lock, [&] {
            next = std::ranges::find_if(_waiting, [&](const Waiting& waiting) {
                const auto served = _served.find(waiting.Address);
                return served == _served.end() || served->second < _limits.PerAddress;
            });
            return _closing || next != _waiting.end();
        });
        if (_closing)
            return;
        const Waiting taken = *next;
        _waiting.erase(next);
        --_idle;
        ++_served[taken.Address];
        lock.unlock();
        Converse(taken.Socket, taken.Address);
        lock.lock();
        if (--_served[taken.Address] == 0)
            _served.erase(taken.Address);
        ++_idle;
        _changed.notify_all();
    }
}

void Connections::Converse(int socket, const std::string& address) {
    SSL* ssl = SSL_new(_tls);
    const auto end = [&] {
        if (ssl) {
            SSL_shutdown(ssl); // Without waiting for the client's answer.
            SSL_free(ssl);
        }
        close(socket);
    };
    if (!ssl || SSL_set_fd(ssl, socket) != 1) {
        end();
        return;
    }
    // The handshake and the first request share one deadline, as a client sends them at once.
    Clock::time_point deadline = Clock::now() + _limits.RequestDeadline;
    for (int result = 0; (result = SSL_accept(ssl)) != 1;) {
        const short events = Awaited(ssl, result);
        if (events == 0 || !WaitFor(socket, events, deadline)) {
            SSL_free(std::exchange(ssl, nullptr));
            end();
            return;
        }
    }
    for (size_t count = 1; count <= _limits.MostRequests; ++count) {
        if (count > 1) {
            // What came with the request before it is already here, and is answered at once.
            const Clock::time_point idleUntil = Clock::now() + _limits.KeepAlive;
            bool arrived = SSL_has_pending(ssl) == 1;
            while (!arrived && Clock::now() < idleUntil && !IsClosing() && !ShouldLetGo(address))
                arrived = WaitFor(socket, POLLIN, std::min(idleUntil, Clock::now() + IdleLook));
            if (!arrived)
                break;
            deadline = Clock::now() + _limits.RequestDeadline;
        }
        TlsStream stream(ssl, socket, deadline, _limits.MostBytes, _limits.RequestDeadline);
        bool closed = false;
        if (!_serve(stream, count == _limits.MostRequests || IsClosing(), closed) || closed)
            break;
    }
    end();
}

bool Connections::ShouldLetGo(const std::string& address) {
    const std::scoped_lock lock(_mutex);
    return std::ranges::any_of(_waiting, [&](const Waiting& waiting) {
        const auto served = _served.find(waiting.Address);
        const bool atShare = served != _served.end() && served->second >= _limits.PerAddress;
        return waiting.Address == address ? atShare : _idle == 0 && !atShare;
    });
}

bool Connections::IsClosing() {
    const std::scoped_lock lock(_mutex);
    return _closing;
}

} // namespace VORN::Server
