/*
 * Ends an exchange that is cancelled, goes offline, runs past its deadline or reads far more than
 * its body accounts for. One detached thread looks at every registered watch about each 10 ms, and
 * a watch that must end records why and shuts its connection down, so that a worker blocked on the
 * socket wakes and can ask Ended() for the cause. The thread takes the watchdog's mutex before a
 * watch's, so Add and Remove must not be called with a watch's mutex held.
 */
#include "platform/HttpWatch.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace VORN::Platform {

using Clock = std::chrono::steady_clock;
using Cause = HttpException::Cause;

/// Looks at the exchanges under way while there are any.
class HttpWatchdog {
public:
    static HttpWatchdog& Instance() {
        static HttpWatchdog& watchdog = *new HttpWatchdog; // never destroyed: a worker may still watch at exit
        return watchdog;
    }

    void Add(HttpWatch* watch) {
        const std::scoped_lock lock(_mutex);
        _watches.push_back(watch);
        _wake.notify_one();
    }

    /// Once this returns, the watchdog no longer touches `watch`.
    void Remove(HttpWatch* watch) {
        const std::scoped_lock lock(_mutex);
        std::erase(_watches, watch);
    }

private:
    HttpWatchdog() {
        std::thread([this] { Run(); }).detach();
    }

    [[noreturn]] void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return !_watches.empty(); });
            const Clock::time_point now = Clock::now();
            for (HttpWatch* watch : _watches)
                watch->Look(now);
            // The wait releases the mutex, which lets Add and Remove in between rounds.
            _wake.wait_for(lock, std::chrono::milliseconds(10));
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<HttpWatch*> _watches;
};

HttpWatch::HttpWatch(double seconds, CancellationToken token)
    : _deadline(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))),
      _token(std::move(token)) {
    // Comes last, since Look may run on the other thread at once.
    HttpWatchdog::Instance().Add(this);
}

HttpWatch::~HttpWatch() {
    // Must come first: it waits out a round in progress, so that Look never meets a watch half
    // destroyed.
    HttpWatchdog::Instance().Remove(this);
    Unfollow();
}

void HttpWatch::Follow(int socket) {
    const std::scoped_lock lock(_mutex);
    if (_socket >= 0)
        close(_socket);
    // A duplicate keeps the descriptor valid here even after the library closes its own, while
    // shutdown still acts on the shared connection.
    _socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    // Zero makes Consumed() give the connection's whole count, which becomes the baseline, so a
    // kept connection's earlier answers don't count.
    _consumedBefore = 0;
    _consumedBefore = Consumed();
    // The watch may have ended before this connection was there to shut down.
    if (_reason && _socket >= 0)
        shutdown(_socket, SHUT_RDWR);
}

void HttpWatch::Unfollow() {
    const std::scoped_lock lock(_mutex);
    if (_socket >= 0)
        close(_socket);
    _socket = -1;
}

std::optional<HttpException> HttpWatch::Ended() const {
    const std::scoped_lock lock(_mutex);
    return _reason ? std::optional(HttpException(*_reason, _message)) : std::nullopt;
}

void HttpWatch::Look(Clock::time_point now) {
    const std::scoped_lock lock(_mutex);
    // The first reason stands.
    if (_reason)
        return;
    if (_token.IsCancellationRequested() || HttpNetwork::IsOffline()) {
        End(Cause::Offline, "it was ended");
    } else if (now >= _deadline) {
        End(Cause::Timeout, "it took too long");
    } else if (const uint64_t body = _body; _socket >= 0 && Consumed() > HeadBytes + body + body / 8) {
        End(Cause::Other, "the answer's head or framing is too long");
    }
}

// The caller holds _mutex.
void HttpWatch::End(Cause reason, const char* message) {
    _reason = reason;
    _message = message;
    if (_socket >= 0)
        shutdown(_socket, SHUT_RDWR);
}

// With 5000 bytes received, 1000 unread and a baseline of 3000, this gives 1000. Both subtractions
// are clamped so that they can't wrap, as bytes may arrive between the two queries.
uint64_t HttpWatch::Consumed() const {
    tcp_info info{};
    socklen_t size = sizeof info;
    int waiting = 0;
    if (getsockopt(_socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || ioctl(_socket, SIOCINQ, &waiting) != 0)
        return _consumedBefore;
    // What the kernel holds unread is not the library's yet.
    const uint64_t consumed = info.tcpi_bytes_received - std::min<uint64_t>(info.tcpi_bytes_received, waiting);
    return consumed - std::min(consumed, _consumedBefore);
}

} // namespace VORN::Platform
