#pragma once

#include "platform/Files.h"
#include "platform/HttpClient.h"

#include <sys/types.h>

namespace VORN::Server {

/// `tarnox-server` from the test's own build folder, serving a fresh data folder in a process of its own, with every
/// host of the services led to it. Its operator commands run on the same folder.
class SeparateServer {
public:
    SeparateServer();
    /// Stops the server with SIGTERM, and SIGKILL after a few seconds.
    ~SeparateServer();
    SeparateServer(const SeparateServer&) = delete;
    SeparateServer& operator=(const SeparateServer&) = delete;

    /// Runs an operator command such as {"mail", "send", ...} to its end, and gives what it printed. Throws when it
    /// fails.
    std::string Command(const std::vector<std::string>& arguments) const;

    const std::filesystem::path& DataFolder() const { return _folder.Path(); }

private:
    Platform::TemporaryFolder _folder;
    pid_t _process = -1;
};

} // namespace VORN::Server
