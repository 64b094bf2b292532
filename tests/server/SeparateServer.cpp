/*
 * Runs `tarnox-server` as child processes for tests: one server that lives as long as its object,
 * and short runs of operator commands on the same data folder. Construction forks the child, waits
 * for its first printed line to learn the address, then reads the certificate and leads the
 * service hosts there. The order matters, since address and certificate come from the started
 * server. Destruction takes the routes away before it stops the process.
 */
#include "server/SeparateServer.h"

#include "core/Exception.h"
#include "core/Text.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace VORN::Server {
namespace {

// Found through the running executable, so the test's working directory does not matter.
std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tarnox-server";
}

/// Starts the program with these arguments and its standard output on a pipe, whose end to read it gives.
pid_t Spawn(const std::vector<std::string>& arguments, int& output) {
    int ends[2];
    if (pipe(ends) != 0)
        throw Exception("no pipe for tarnox-server");
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        const std::string program = Program().string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when `execv` fails. `_exit` ends the forked copy without running the test's
        // exit handlers or flushing its buffers twice; the 127 counts as a failure in `Command`.
        _exit(127);
    }
    // While the parent holds a writing end, the pipe never reports its end and `ReadUntil` would
    // wait out its deadline.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        throw Exception("tarnox-server could not be started");
    }
    output = ends[0];
    return child;
}

/// What the pipe gives until `done` says enough, or it closes, or ten seconds pass.
std::string ReadUntil(int output, const std::function<bool(const std::string&)>& done) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done(text) && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{output, POLLIN, 0};
        // Slices of 100 ms bring the loop back to its deadline while the child is silent.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

} // namespace

SeparateServer::SeparateServer() {
    int output = -1;
    _process = Spawn({"--data-dir", _folder.Path().string()}, output);
    constexpr std::string_view Listening = "listening on ";
    const std::string line =
        ReadUntil(output, [&](const std::string& text) { return text.find('\n') != std::string::npos; });
    close(output);
    if (!line.starts_with(Listening))
        throw Exception("tarnox-server did not start: " + line);
    // From "listening on HOST:PORT\n" this leaves "HOST:PORT".
    const std::string address(Trim(line.substr(Listening.size()), "\n"));
    const auto certificate = Platform::TryReadFile(_folder.Path() / "server" / "certificate.pem");
    if (!certificate)
        throw Exception("tarnox-server made no certificate");
    Platform::HttpNetwork::AddRoute({"*.tarnox.example", address, *certificate});
}

SeparateServer::~SeparateServer() {
    Platform::HttpNetwork::ClearRoutes();
    kill(_process, SIGTERM);
    // At most 50 waits of 100 ms, so about five seconds before SIGKILL. `waitpid` also reaps the
    // child, which would otherwise stay a zombie.
    for (int wait = 0; wait < 50; ++wait) {
        if (waitpid(_process, nullptr, WNOHANG) == _process)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

std::string SeparateServer::Command(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all{"--data-dir", _folder.Path().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    int output = -1;
    const pid_t child = Spawn(all, output);
    // The predicate is never content, so reading goes on until the command closes its output or
    // the ten seconds are over.
    const std::string printed = ReadUntil(output, [](const std::string&) { return false; });
    close(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Exception("tarnox-server " + Join(arguments, " ") + " failed");
    return printed;
}

} // namespace VORN::Server
