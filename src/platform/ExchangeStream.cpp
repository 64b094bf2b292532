/*
 * Carries one HTTP exchange over a socket, or over TLS on that socket, behind the library's stream
 * interface. A read takes bytes from the read-ahead buffer, the socket or SSL_read, and copies
 * what it hands over into the shared Reading while InHead is set; the owner of that Reading
 * switches the flag. Small plain reads fill the buffer, so bytes past the answer may sit there
 * when the exchange ends, and HoldsUnread must be asked before the stream is destroyed.
 */
#include "platform/ExchangeStream.h"

#include "platform/HttpFraming.h"

#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>

namespace VORN::Platform {

class ExchangeStream::Stream final : public httplib::Stream {
public:
    Stream(int socket, SSL* tls, Reading& reading, std::chrono::microseconds readTimeout,
           std::chrono::microseconds writeTimeout)
        : _socket(socket), _tls(tls), _reading(reading), _readTimeout(readTimeout), _writeTimeout(writeTimeout) {}

    bool is_readable() const override {
        // Bytes already read ahead or decrypted no longer show on the socket, so poll alone could
        // wait out the timeout with data at hand.
        return _begin < _end || (_tls && SSL_pending(_tls) > 0) || Await(POLLIN, _readTimeout);
    }
    bool is_writable() const override { return Await(POLLOUT, _writeTimeout); }

    // Head receives just what the caller got, so bytes that are merely read ahead stay out of it.
    // Once Head is full, room is 0 and nothing is appended, while the caller still gets its whole
    // count.
    ssize_t read(char* bytes, size_t size) override {
        const ssize_t count = _tls ? ReadSecure(bytes, size) : ReadPlain(bytes, size);
        // One byte over the most that a head may take tells that it took more.
        if (const size_t room = MaxHeadBytes + 1 - std::min(_reading.Head.size(), MaxHeadBytes + 1);
            count > 0 && _reading.InHead)
            _reading.Head.append(bytes, std::min(static_cast<size_t>(count), room));
        return count;
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable())
            return -1;
        if (!_tls)
            return send(_socket, bytes, size, MSG_NOSIGNAL);
        const int part = static_cast<int>(std::min<size_t>(size, INT_MAX));
        // After WANT_WRITE OpenSSL expects the same bytes and length again, so part stays fixed.
        // The loop gives up after 1001 calls.
        for (int tries = 0;; ++tries) {
            const int count = SSL_write(_tls, bytes, part);
            if (count > 0 || SSL_get_error(_tls, count) != SSL_ERROR_WANT_WRITE || tries == 1000 || !is_writable())
                return count;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(&getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(&getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

    // SSL_pending counts decrypted bytes; SSL_has_pending also sees records that were received but
    // not yet processed.
    bool HoldsUnread() const { return _begin < _end || (_tls && (SSL_pending(_tls) > 0 || SSL_has_pending(_tls))); }

private:
    bool Await(short events, std::chrono::microseconds timeout) const {
        pollfd ready{.fd = _socket, .events = events, .revents = 0};
        // Rounded up, since 500 microseconds cut down to 0 would make poll return without waiting.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
        return poll(&ready, 1, static_cast<int>(std::min<int64_t>(milliseconds, INT_MAX))) > 0;
    }

    ssize_t ReadPlain(char* bytes, size_t size) {
        if (_begin == _end) {
            if (!is_readable())
                return -1;
            // A large read goes straight to its caller; a small one, such as the head's byte by byte, reads ahead.
            if (size >= sizeof _buffer)
                return recv(_socket, bytes, size, 0);
            const ssize_t count = recv(_socket, _buffer, sizeof _buffer, 0);
            if (count <= 0)
                return count;
            _begin = 0;
            _end = static_cast<size_t>(count);
        }
        // With 300 bytes read ahead and 1 asked for, this gives 1 and leaves 299 for later reads.
        // Asking for more than is left gets a short count, not another wait.
        const size_t count = std::min(size, _end - _begin);
        std::memcpy(bytes, _buffer + _begin, count);
        _begin += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t ReadSecure(char* bytes, size_t size) {
        const int part = static_cast<int>(std::min<size_t>(size, INT_MAX));
        for (int tries = 0;; ++tries) {
            if (SSL_pending(_tls) == 0 && !Await(POLLIN, _readTimeout))
                return -1;
            const int count = SSL_read(_tls, bytes, part);
            // WANT_READ means that no application data could be given yet, so the loop waits
            // again, each time with the full timeout.
            if (count > 0 || SSL_get_error(_tls, count) != SSL_ERROR_WANT_READ || tries == 1000)
                return count;
        }
    }

    void AddressOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        char host[INET6_ADDRSTRLEN] = "";
        ip.clear();
        port = 0;
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, host, sizeof host);
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, host, sizeof host);
            port = ntohs(v6.sin6_port);
        }
        ip = host;
    }

    const int _socket;
    SSL* const _tls;
    Reading& _reading;
    const std::chrono::microseconds _readTimeout;
    const std::chrono::microseconds _writeTimeout;
    char _buffer[4096];
    // The unread bytes run from _begin up to _end; equal values mean none. Over TLS both stay 0.
    size_t _begin = 0;
    size_t _end = 0;
};

ExchangeStream::ExchangeStream(int socket, ssl_st* tls, Reading& reading, std::chrono::microseconds readTimeout,
                               std::chrono::microseconds writeTimeout)
    : _tls(tls), _stream(std::make_unique<Stream>(socket, tls, reading, readTimeout, writeTimeout)) {}

// Defined here, where Stream is complete, as unique_ptr needs in order to delete it.
ExchangeStream::~ExchangeStream() = default;

httplib::Stream& ExchangeStream::Library() {
    return *_stream;
}

bool ExchangeStream::HoldsUnread() const {
    return _stream->HoldsUnread();
}

} // namespace VORN::Platform
