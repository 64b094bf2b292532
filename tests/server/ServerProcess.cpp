/*
 * Starts `tarnox-server` as a child process, measures its memory through `/proc`, and speaks HTTP
 * over TLS to it byte by byte, so that tests can send requests an ordinary client would not. The
 * server's first printed line gives the port that clients connect to, and its data folder holds
 * the certificate they check. Sockets are non-blocking, and waiting on them goes through one poll
 * helper with a deadline. Bytes that arrive beyond one answer stay with the connection for the
 * next read.
 */
#include "server/ServerProcess.h"

#include "core/Text.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. `Spawn` passes it on, so the child gets the test's
// environment.
extern char** environ;

namespace VORN::Server {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnox-server";
}

/// Starts the program with `arguments` and its standard output on a pipe, whose end to read it gives.
pid_t Spawn(const std::vector<std::string>& arguments, int& output) {
    // These pointers lead into `program` and `arguments`, which both have to outlive the call of
    // `posix_spawn`.
    std::vector<char*> argv;
    const std::string program = Program().string();
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int ends[2];
    // With O_CLOEXEC another child started meanwhile does not inherit the writing end and hold the
    // pipe open. The copy that `dup2` makes on standard output lacks the flag and so survives the
    // exec.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t pid = -1;
    // The error number is the return value here; `errno` is not what tells of a failure.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        throw std::runtime_error("Cannot start " + program);
    }
    output = ends[0];
    return pid;
}

// True also when the socket has an error or was hung up, which the caller's next read or write
// then reports. Once the deadline has passed it still looks once, without waiting.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
    while (true) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with a timeout of 0. The
        // clamp below matters as well: a negative timeout would make `poll` wait forever. After a
        // signal the time left is worked out anew.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wanted{socket, events, 0};
        const int ready = poll(&wanted, 1, static_cast<int>(std::max<long long>(0, left)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

/// What `output` gives until it closes, `deadline` passes or, unless it is 0, `end` comes.
std::string ReadUntil(int output, Clock::time_point deadline, char end = 0) {
    std::string text;
    while ((end == 0 || text.find(end) == std::string::npos) && WaitFor(output, POLLIN, deadline)) {
        char buffer[4096];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

} // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder) : _folder(dataFolder) {
    int output = -1;
    _pid = Spawn({"--data-dir", _folder.string()}, output);
    const std::string said = ReadUntil(output, Clock::now() + std::chrono::seconds(20), '\n');
    close(output);
    // The port follows the last colon: "listening on HOST:8443\n" gives 8443, as `stoi` stops at
    // the line's end.
    if (const size_t colon = said.rfind(':'); said.starts_with("listening on ") && colon != std::string::npos)
        _port = std::stoi(said.substr(colon + 1));
    if (_port == 0) {
        // A constructor that throws gets no destructor call, so the child has to be ended and
        // reaped here.
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        throw std::runtime_error("The server did not start: " + said);
    }
}

ServerProcess::~ServerProcess() {
    kill(_pid, SIGTERM);
    // It lets requests under way finish within their deadline; a server that hangs is killed.
    for (int tries = 0; tries < 150 && waitpid(_pid, nullptr, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Signal 0 sends nothing and only asks whether the process exists. It fails once the loop has
    // reaped the server; otherwise 150 waits of 100 ms, some 15 seconds, were not enough.
    if (kill(_pid, 0) == 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
}

// Read afresh at each call; empty when the file cannot be opened.
std::string ServerProcess::Certificate() const {
    std::ifstream file(_folder / "server" / "certificate.pem");
    return {std::istreambuf_iterator<char>(file), {}};
}

namespace {

/// A figure of /proc/PID/status in kB, given in MB.
double StatusMb(pid_t pid, std::string_view key) {
    // `stod` skips the blanks after the key and stops before the unit: "VmRSS:  204800 kB" gives
    // 200. Without such a line, as when the process is gone, the figure is 0.
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

} // namespace

// What is resident at this moment, so it can fall again between two calls.
double ServerProcess::MemoryMb() const {
    return StatusMb(_pid, "VmRSS:");
}

// The kernel's high-water mark since the process started: it covers everything the server did
// before, not just the latest step. `MemoryWatch` gives the peak of a chosen stretch instead.
double ServerProcess::PeakMemoryMb() const {
    return StatusMb(_pid, "VmHWM:");
}

// Samples every 50 ms from a thread of its own, beginning with the value at construction; a
// shorter spike can slip between two samples.
MemoryWatch::MemoryWatch(const ServerProcess& server)
    : _server(server), _most(server.MemoryMb()), _sampler([this] {
          while (_watching) {
              _most = std::max<double>(_most, _server.MemoryMb());
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
          }
      }) {}

// The maximum is read only after the sampler has been joined, when nothing writes it any more. A
// second call finds nothing to join and gives the same value.
double MemoryWatch::Stop() {
    _watching = false;
    if (_sampler.joinable())
        _sampler.join();
    return _most;
}

std::string ServerProcess::Command(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{"--data-dir", _folder.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    int output = -1;
    const pid_t pid = Spawn(all, output);
    // No end character is given, so this collects output until the command closes it or 20 seconds
    // pass.
    const std::string printed = ReadUntil(output, Clock::now() + std::chrono::seconds(20));
    close(output);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("tarnox-server " + Join(arguments, " ") + " failed");
    return printed;
}

// `_ssl` is set only at the end, after a complete handshake. An early return leaves a client that
// is not connected: `Send` then gives false and `Receive` nothing, so callers notice without an
// exception.
RawClient::RawClient(int port, const std::string& pem, const std::string& from, std::chrono::milliseconds within) {
    signal(SIGPIPE, SIG_IGN); // A write to a connection that the server ended fails instead.
    const Clock::time_point deadline = Clock::now() + within;
    _context = SSL_CTX_new(TLS_client_method());
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // The store takes its own reference, so the certificate can be freed right after. As the
    // context's only root, it makes the handshake fail against a server that shows a certificate
    // not issued under it.
    X509_STORE_add_cert(SSL_CTX_get_cert_store(_context), certificate);
    X509_free(certificate);
    SSL_CTX_set_verify(_context, SSL_VERIFY_PEER, nullptr);

    // Non-blocking, so that connecting, the handshake and later reads and writes can each be held
    // to a deadline.
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    // Binding first sets the address the server sees the client come from; port 0 lets the kernel
    // choose a free one.
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    // EINPROGRESS is the usual outcome on a non-blocking socket. It becomes writable when the
    // attempt is over, even a failed one, which the handshake then shows.
    if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        return;
    if (!WaitFor(_socket, POLLOUT, deadline))
        return;
    SSL* ssl = SSL_new(_context);
    SSL_set_fd(ssl, _socket);
    // The connection goes to the loopback address, so the name has to be given apart: once for the
    // server to see, once to check the certificate against.
    SSL_set_tlsext_host_name(ssl, "api.tarnox.example");
    SSL_set1_host(ssl, "api.tarnox.example");
    while (true) {
        const int result = SSL_connect(ssl);
        if (result == 1)
            break;
        const int error = SSL_get_error(ssl, result);
        const short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0 || !WaitFor(_socket, events, deadline)) {
            SSL_free(ssl);
            return;
        }
    }
    _ssl = ssl;
}

RawClient::~RawClient() {
    if (_ssl)
        SSL_free(_ssl);
    // `SSL_set_fd` leaves the socket with the caller, so `SSL_free` does not close it.
    if (_socket >= 0)
        close(_socket);
    SSL_CTX_free(_context);
}

// Has ten seconds of its own, whatever time the constructor was given. For empty `bytes` it only
// tells whether the client is connected.
bool RawClient::Send(const std::string& bytes) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    for (size_t sent = 0; _ssl && sent < bytes.size();) {
        const int count =
            SSL_write(_ssl, bytes.data() + sent, static_cast<int>(std::min<size_t>(bytes.size() - sent, 1 << 30)));
        if (count > 0) {
            sent += static_cast<size_t>(count);
            continue;
        }
        // `sent` is unchanged on this path, so the retry repeats the same buffer and length, as
        // OpenSSL requires.
        const int error = SSL_get_error(_ssl, count);
        const short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0 || !WaitFor(_socket, events, deadline))
            return false;
    }
    return _ssl != nullptr;
}

// Gives the count of bytes read, 0 when the connection ended, failed or was never made, and -1
// when the deadline passed. `IsEnded` depends on the difference between 0 and -1.
long RawClient::Read(char* into, size_t size, Clock::time_point deadline) {
    while (_ssl) {
        const int count = SSL_read(_ssl, into, static_cast<int>(size));
        if (count > 0)
            return count;
        const int error = SSL_get_error(_ssl, count);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            return 0;
        // A TLS read may have to write first, so the direction to wait for comes from the error.
        if (!WaitFor(_socket, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline))
            return -1;
    }
    return 0;
}

// Makes one read and drops the bytes: they do not reach `_pending`, so a later `Receive` will not
// see them.
size_t RawClient::ReadSome(size_t most, std::chrono::milliseconds within) {
    std::string buffer(most, '\0');
    const long count = Read(buffer.data(), most, Clock::now() + within);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

std::optional<RawAnswer> RawClient::Receive(std::chrono::milliseconds within, bool headOnly) {
    const Clock::time_point deadline = Clock::now() + within;
    char buffer[16384];
    const auto more = [&] {
        const long count = Read(buffer, sizeof buffer, deadline);
        if (count > 0)
            _pending.append(buffer, static_cast<size_t>(count));
        return count > 0;
    };
    size_t end = 0;
    while ((end = _pending.find("\r\n\r\n")) == std::string::npos)
        if (!more())
            return std::nullopt;
    RawAnswer answer;
    // Keeps the line break of the last header but not the blank line.
    answer.Headers = _pending.substr(0, end + 2);
    if (answer.Headers.size() < 12)
        return std::nullopt;
    // In "HTTP/1.1 200" the status is the three characters from 9 on, hence the minimum of 12
    // above.
    answer.Status = std::stoi(answer.Headers.substr(9, 3));
    size_t length = 0;
    // An answer to HEAD may state a length yet carries no body, so with `headOnly` the length
    // stays 0 and nothing more is awaited.
    for (const char* name : {"Content-Length: ", "content-length: "})
        if (const size_t at = answer.Headers.find(name); !headOnly && at != std::string::npos)
            length = std::stoul(answer.Headers.substr(at + std::string_view(name).size()));
    // With the headers' end found at 40 and a length of 5, this waits for 49 bytes; the body
    // starts at 44.
    while (_pending.size() < end + 4 + length)
        if (!more())
            return std::nullopt;
    answer.Body = _pending.substr(end + 4, length);
    // What lies beyond this answer stays for the next `Receive`.
    _pending.erase(0, end + 4 + length);
    return answer;
}

bool RawClient::IsEnded(std::chrono::milliseconds within) {
    char byte;
    const Clock::time_point deadline = Clock::now() + within;
    while (true) {
        const long count = Read(&byte, 1, deadline);
        if (count == 0)
            return true;
        if (count < 0)
            return false;
        // Bytes met while waiting for the end are kept, so `Receive` can still read them as an
        // answer.
        _pending.push_back(byte);
    }
}

std::string RawClient::Post(const std::string& host, const std::string& path, const std::string& body,
                            const std::string& token) {
    // The token's line brings its own line break, so without a token the blank line follows the
    // length directly.
    return fmt::format("POST {} HTTP/1.1\r\nHost: {}.tarnox.example\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n{}\r\n{}",
                       path, host, body.size(), token.empty() ? "" : "Authorization: Bearer " + token + "\r\n", body);
}

std::optional<RawAnswer> Ask(const ServerProcess& server, const std::string& request, const std::string& from,
                             std::chrono::milliseconds within) {
    const Clock::time_point start = Clock::now();
    RawClient client(server, from, within);
    if (!client.Send(request))
        return std::nullopt;
    // Connecting and sending use up part of `within`: after 3 of 10 seconds, 7 are left for the
    // answer.
    return client.Receive(std::chrono::duration_cast<std::chrono::milliseconds>(within - (Clock::now() - start)));
}

} // namespace VORN::Server
