#pragma once

#include <chrono>
#include <memory>
#include <string>

struct ssl_st;

namespace httplib {
class Stream;
} // namespace httplib

namespace VORN::Platform {

/// What the streams of a connection saw of its last exchange.
struct Reading {
    std::string Head;    ///< The answer's head as it came, up to its body, and at most a byte past `MaxHeadBytes`.
    bool InHead = false; ///< Whether what is read still goes to `Head`.
    bool Unread = false; ///< Whether bytes came after the answer that nothing took.
};

/// The library's side of one exchange on a connection: it reads and writes the socket, or the secure layer over it, as
/// the library's own streams do, but keeps the answer's head as it came and tells what came after the answer. The
/// library's plain stream reads ahead and drops what is left when the exchange ends, where this one keeps it in
/// sight; over TLS what is left stays in the secure layer. It lives for one exchange, on the thread that makes it, and
/// owns neither the socket nor the secure layer.
class ExchangeStream {
public:
    /// `reading` outlives the stream. Each wait for the socket to be readable or writable gives up after its timeout.
    ExchangeStream(int socket, ssl_st* tls, Reading& reading, std::chrono::microseconds readTimeout,
                   std::chrono::microseconds writeTimeout);
    ~ExchangeStream();
    ExchangeStream(const ExchangeStream&) = delete;
    ExchangeStream& operator=(const ExchangeStream&) = delete;

    /// What the library reads and writes through.
    httplib::Stream& Library();
    /// The secure layer it was given; null over a plain connection.
    ssl_st* Tls() const { return _tls; }
    /// Whether bytes that came have not been taken, here or in the secure layer. Only while the connection is open:
    /// the library closes one whose answer says so, and frees its secure layer with it.
    bool HoldsUnread() const;

private:
    class Stream;

    ssl_st* const _tls;
    std::unique_ptr<Stream> _stream;
};

} // namespace VORN::Platform
