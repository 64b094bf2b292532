/*
 * Runs one background thread that feeds scripted replies to clients over plain sockets or TLS, and
 * makes the throwaway certificates that TLS needs. The constructor sets up the listener and the
 * TLS context before it starts the thread; Serve accepts a connection, and Answer reads its
 * requests, records each and writes the next queued reply before Serve accepts another. The queue
 * and the records are shared with the test's thread under one mutex, while the stop flag and the
 * connection count are atomic. Waits for a connection or for a request's bytes poll in short
 * steps, so that the stop flag is seen.
 */
#include "platform/HostileServer.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace VORN::Platform {
namespace {

using Clock = std::chrono::steady_clock;

// The deleter is a captureless lambda's type, so it can be default-constructed and adds no state.
// `Free` has to return void: BIO_free_all fits where BIO_free, which returns an int, would not.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

// The memory BIO owns the bytes that `bytes` points at, so they are copied into the string before
// `out` is freed.
std::string PemOf(int (*write)(BIO*, void*), void* object) {
    const Owned<BIO, BIO_free_all> out(BIO_new(BIO_s_mem()));
    write(out.get(), object);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out.get(), &bytes);
    return std::string(bytes, static_cast<size_t>(size));
}

/// Waits a little for the socket to be readable; false once the server stops.
bool AwaitReadable(int socket, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd ready{.fd = socket, .events = POLLIN, .revents = 0};
        // Ten milliseconds bounds how late a stop is noticed. poll also counts a hang-up or an
        // error as ready, so a client that has gone gives true here and the read that follows
        // reports the end.
        if (poll(&ready, 1, 10) > 0)
            return true;
    }
    return false;
}

} // namespace

TestCredentials MakeCertificate(const std::string& name) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    // X.509 counts versions from zero: 2 means version 3, which the extensions below need.
    X509_set_version(certificate.get(), 2);
    // The mask keeps the low 31 bits, so the serial is not negative and fits a long.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()),
                     static_cast<long>(Clock::now().time_since_epoch().count() & 0x7fffffff));
    // Begins a minute in the past, so a check made at once, or by a clock slightly behind, still
    // falls within the validity.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_NAME* const subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // The issuer is the subject itself and the signature below is by the certificate's own key,
    // which makes it self-signed.
    X509_set_issuer_name(certificate.get(), subject);
    X509_set_pubkey(certificate.get(), key.get());
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const std::string names = "DNS:" + name;
    // For "a.secure.example" the first value is "DNS:a.secure.example". The pair holds only a
    // pointer into `names`, which therefore has to outlive the loop.
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, names.c_str()}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
        // X509_add_ext stores a copy, so each turn frees its own extension.
        X509_add_ext(certificate.get(), extension.get(), -1);
    }
    // Signed last, since the signature covers the names, dates, key and extensions set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return {
        PemOf([](BIO* out, void* object) { return PEM_write_bio_X509(out, static_cast<X509*>(object)); },
              certificate.get()),
        PemOf(
            [](BIO* out, void* object) {
                return PEM_write_bio_PrivateKey(out, static_cast<EVP_PKEY*>(object), nullptr, nullptr, 0, nullptr,
                                                nullptr);
            },
            key.get()),
    };
}

// Defined here so that the header needs no OpenSSL types. One context serves the server's whole
// life, and Answer makes an SSL from it for each connection.
struct HostileServer::Tls {
    Owned<SSL_CTX, SSL_CTX_free> Context{SSL_CTX_new(TLS_server_method())};
};

HostileServer::HostileServer(std::optional<TestCredentials> tls) {
    if (tls) {
        _tls = std::make_unique<Tls>();
        const Owned<BIO, BIO_free_all> certificate(BIO_new_mem_buf(tls->Certificate.data(), -1));
        const Owned<BIO, BIO_free_all> key(BIO_new_mem_buf(tls->Key.data(), -1));
        const Owned<X509, X509_free> x509(PEM_read_bio_X509(certificate.get(), nullptr, nullptr, nullptr));
        const Owned<EVP_PKEY, EVP_PKEY_free> pkey(PEM_read_bio_PrivateKey(key.get(), nullptr, nullptr, nullptr));
        // The context takes its own references, so both locals may be freed at the end of the
        // block. Setting the key after the certificate also has OpenSSL check that the two belong
        // together.
        if (SSL_CTX_use_certificate(_tls->Context.get(), x509.get()) != 1 ||
            SSL_CTX_use_PrivateKey(_tls->Context.get(), pkey.get()) != 1)
            throw std::runtime_error("the test's credentials do not load");
    }
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if ((bind(_listener, generic, size) | listen(_listener, 8) | getsockname(_listener, generic, &size)) != 0)
        throw std::runtime_error("no loopback port for the test's server");
    _port = ntohs(address.sin_port);
    // Started last, because Serve reads the listener and the TLS context without a lock.
    _thread = std::jthread([this] { Serve(); });
}

HostileServer::~HostileServer() {
    // Serve leaves its loop on seeing this flag, so it is set before the join. The listener is
    // closed after the join, when no thread polls it any more.
    _stopping = true;
    _thread.join();
    close(_listener);
}

void HostileServer::Script(std::vector<Reply> replies) {
    const std::scoped_lock lock(_mutex);
    _replies.insert(_replies.end(), replies.begin(), replies.end());
}

std::vector<std::string> HostileServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void HostileServer::Serve() {
    while (AwaitReadable(_listener, _stopping)) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        // Counted before the TLS handshake, so a connection whose handshake fails counts too.
        ++_connections;
        // A client that stops reading ends the reply rather than hold the server.
        const timeval second{.tv_sec = 1, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &second, sizeof second);
        Answer(socket);
        // SSL_set_fd leaves the socket to its caller, so this is the one close for every way out
        // of Answer, whose TLS state is freed by then.
        close(socket);
    }
}

void HostileServer::Answer(int socket) {
    const Owned<SSL, SSL_free> tls(_tls ? SSL_new(_tls->Context.get()) : nullptr);
    if (tls && (SSL_set_fd(tls.get(), socket) != 1 || !AwaitReadable(socket, _stopping) || SSL_accept(tls.get()) != 1))
        return;
    const auto read = [&](char* bytes, size_t size) -> long {
        if (!AwaitReadable(socket, _stopping))
            return 0;
        return tls ? SSL_read(tls.get(), bytes, static_cast<int>(size)) : recv(socket, bytes, size, 0);
    };
    const auto write = [&](const std::string& bytes) {
        return tls ? SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size())) > 0
                   : send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };
    // Lives as long as the connection: bytes that came after one request's end stay here for the
    // next.
    std::string in;
    while (true) {
        size_t headEnd = 0;
        while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
            char bytes[4096];
            const long count = read(bytes, sizeof bytes);
            if (count <= 0)
                return;
            in.append(bytes, static_cast<size_t>(count));
        }
        size_t length = 0;
        // Without the header, find gives npos, which is not below headEnd, and the length stays 0.
        // With "Content-Length: 2" the 16 skips the name, colon and space, and stoul stops at the
        // line's end.
        if (const size_t at = in.find("Content-Length: "); at < headEnd)
            length = std::stoul(in.substr(at + 16));
        // A body may come after its head, over TLS in a record of its own; an answer that leaves it unread would be
        // cut by the close.
        const size_t end = headEnd + 4 + length;
        while (in.size() < end) {
            char bytes[4096];
            const long count = read(bytes, sizeof bytes);
            if (count <= 0)
                return;
            in.append(bytes, static_cast<size_t>(count));
        }
        Reply reply;
        {
            const std::scoped_lock lock(_mutex);
            // Recorded before the queue is looked at, so a request that finds no reply left still
            // shows in Requests(), though its connection is dropped. The lock ends with this
            // block, so a long reply does not hold up Script() or Requests().
            _requests.push_back(in.substr(0, end));
            if (_replies.empty())
                return;
            reply = _replies.front();
            _replies.erase(_replies.begin());
        }
        in.erase(0, end);
        bool open = write(reply.Text);
        const auto until = Clock::now() + std::chrono::seconds(10);
        // An empty piece or a failed write clears `open`. Running out of the ten seconds does not,
        // so a Keep reply then goes on to the next request.
        for (int count = 0; open && reply.Then && !_stopping && Clock::now() < until; ++count) {
            std::this_thread::sleep_for(reply.Pause);
            const std::string more = reply.Then(count);
            open = !more.empty() && write(more);
        }
        switch (reply.End) {
        case Reply::Ending::Keep:
            if (open)
                continue;
            return;
        case Reply::Ending::Close:
            // Sends this side's close_notify and does not wait for the client's.
            if (tls)
                SSL_shutdown(tls.get());
            return;
        case Reply::Ending::Cut: // freeing the TLS state sends nothing
            return;
        }
    }
}

} // namespace VORN::Platform
