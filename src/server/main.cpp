#include "server/ContentStore.h"
#include "server/LocalServer.h"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

void ServeUntilSignalled(const std::string& dataFolder, int port) {
    // Blocked before the server's threads exist, so that only this one takes them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const VORN::Server::LocalServer server(dataFolder, port);
    fmt::print("listening on {}\n", server.Address());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    int port = 0;
    VORN::Server::Release release;

    CLI::App app("The local services of Tarnox Ploders, over HTTPS on loopback.", "tarnox-server");
    app.set_version_flag("--version", TARNOX_VERSION);
    app.add_option("--data-dir", dataFolder, "The state is kept in its folder \"server\"")->required();
    app.add_option("--port", port, "A free one unless given")->check(CLI::Range(0, 65535));
    CLI::App* publish = app.add_subcommand("publish", "Publish a client manifest and its game data, then exit");
    publish->fallthrough();
    publish->add_option("folder", release.Folder, "builtin/vantor of what tarnox-pack wrote")->required();
    publish->add_option("--variant", release.Variant, "Only for this variant of an experiment");
    publish->add_option("--reference", release.Reference, "The set's symbolic name")->capture_default_str();

    try {
        app.parse(argc, argv);
        if (*publish)
            fmt::print("{}\n", VORN::Server::Publish(dataFolder, release));
        else
            ServeUntilSignalled(dataFolder, port);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnox-server: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}
