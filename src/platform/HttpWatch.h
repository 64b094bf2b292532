#pragma once

#include "core/Cancellation.h"
#include "platform/HttpClient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

namespace VORN::Platform {

/// Ends one exchange from outside the calls it waits in: at its deadline, when its caller cancels, when the network
/// goes offline, and when its answer takes more of the connection than its body's cap allows. Ending it shuts its
/// socket down, which returns any read, write or handshake on it at once. A thread of its own looks at every exchange
/// under way every 10 ms, so an exchange ends within that of any of these.
class HttpWatch {
public:
    /// Bytes that an answer may take beyond its body: status line, headers, framing, trailers and the secure layer's
    /// own. Framing may also take an eighth of the body, which chunks of 50 bytes or more keep within.
    static constexpr uint64_t HeadBytes = uint64_t{1} << 20;

    HttpWatch(double seconds, CancellationToken token);
    ~HttpWatch();
    HttpWatch(const HttpWatch&) = delete;
    HttpWatch& operator=(const HttpWatch&) = delete;

    /// The socket that the exchange speaks on from now; the watch keeps a descriptor of its own until `Unfollow`, so
    /// that it never shuts down a socket that another exchange opened under the same number.
    void Follow(int socket);
    void Unfollow();
    /// How much of the answer's body has been read.
    void Received(uint64_t bodyBytes) { _body = bodyBytes; }

    /// Why the watch ended the exchange, if it did.
    std::optional<HttpException> Ended() const;
    std::chrono::steady_clock::time_point Deadline() const { return _deadline; }

private:
    friend class HttpWatchdog;

    /// Ends the exchange if something should; on the watchdog's thread.
    void Look(std::chrono::steady_clock::time_point now);
    void End(HttpException::Cause reason, const char* message);
    /// Bytes the library has read from the socket since `Follow`.
    uint64_t Consumed() const;

    const std::chrono::steady_clock::time_point _deadline;
    const CancellationToken _token;
    mutable std::mutex _mutex; ///< Guards the socket and the ending.
    int _socket = -1;
    uint64_t _consumedBefore = 0; ///< On a connection that carried requests before.
    std::atomic<uint64_t> _body = 0;
    std::optional<HttpException::Cause> _reason;
    const char* _message = "";
};

} // namespace VORN::Platform
