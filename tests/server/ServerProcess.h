#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

struct ssl_st;
struct ssl_ctx_st;

namespace VORN::Server {

/// `tarnox-server` in a process of its own, as an operator starts it, from the folder of the test's own program. It
/// serves from the construction, which waits until it listens, to the destruction, which ends it.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }
    std::string Certificate() const;
    /// The process's resident memory now, in MB.
    double MemoryMb() const;
    /// The most that it has been since it started, in MB.
    double PeakMemoryMb() const;
    /// Runs the program on the same data folder with `arguments`, as an operator's command such as
    /// {"mail", "send", ...}, to its end, and gives what it printed. Throws when it fails.
    std::string Command(const std::vector<std::string>& arguments) const;

private:
    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

/// One answer on a connection.
struct RawAnswer {
    int Status = 0;
    std::string Headers; ///< As they came, lines ending in "\r\n".
    std::string Body;
};

/// A TLS connection to the server, from a loopback address of choice, that sends bytes as they are given: one
/// `Send` is one TLS record when it is under 16 KB. Trusts the server's certificate only.
class RawClient {
public:
    /// Connects and completes the handshake, or reads as not `IsOpen` once `within` has passed.
    RawClient(const ServerProcess& server, const std::string& from = "127.0.0.1",
              std::chrono::milliseconds within = std::chrono::seconds(5))
        : RawClient(server.Port(), server.Certificate(), from, within) {}
    /// To a server at `port` that `certificate`, in PEM, names.
    RawClient(int port, const std::string& certificate, const std::string& from, std::chrono::milliseconds within);
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool IsOpen() const { return _ssl != nullptr; }
    /// False when the connection has ended.
    bool Send(const std::string& bytes);
    /// The next answer, by its Content-Length; none when the connection ends or `within` passes first. The answer to
    /// a HEAD, `headOnly`, has no body whatever its length says.
    std::optional<RawAnswer> Receive(std::chrono::milliseconds within = std::chrono::seconds(5), bool headOnly = false);
    /// Up to `most` bytes of what comes, as they come, for a client that reads slowly; 0 when the connection has
    /// ended or `within` passes first.
    size_t ReadSome(size_t most, std::chrono::milliseconds within);
    /// Whether the server has ended the connection by now, looking for up to `within`.
    bool IsEnded(std::chrono::milliseconds within = std::chrono::milliseconds(0));

    /// A request with a JSON body and, unless empty, a bearer token.
    static std::string Post(const std::string& host, const std::string& path, const std::string& body,
                            const std::string& token = "");

private:
    /// Up to `size` bytes, 0 at the end, -1 when `deadline` passes first.
    long Read(char* into, size_t size, std::chrono::steady_clock::time_point deadline);

    ssl_ctx_st* _context = nullptr;
    ssl_st* _ssl = nullptr;
    int _socket = -1;
    std::string _pending; ///< Read beyond the last answer.
};

/// Sends `request` on a connection of its own and gives the answer; none when it fails or takes over `within`.
std::optional<RawAnswer> Ask(const ServerProcess& server, const std::string& request,
                             const std::string& from = "127.0.0.1",
                             std::chrono::milliseconds within = std::chrono::seconds(10));

/// The most resident memory that a server process holds while this watches, sampled every 50 ms, in MB: what a test
/// of many slow readers sees at its peak, which the process's own high-water mark would mix with its start.
class MemoryWatch {
public:
    explicit MemoryWatch(const ServerProcess& server);
    /// Stops watching, and gives the most it saw.
    double Stop();

private:
    const ServerProcess& _server;
    std::atomic<double> _most;
    std::atomic<bool> _watching = true;
    std::jthread _sampler;
};

} // namespace VORN::Server
