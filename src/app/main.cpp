/*
 * Binds the command line to options that start from the default data folder, then gives RunProgram
 * a callback that arranges quitting on signals before the host runs.
 */
#include "app/HostCommandLine.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    using namespace VORN;

    Tarnox::GameHost::Options options{.DataFolder = Platform::Folders::DefaultPersistent()};
    CLI::App app("Tarnox Ploders. Arrows or WASD swipe, Space double-taps, Escape goes back.", "tarnox");
    app.set_version_flag("--version", Application::Version());
    Tarnox::AddHostOptions(app, options);

    return Tarnox::RunProgram(app, argc, argv, [&] {
        Application::QuitOnSignals();
        Tarnox::GameHost(options).Run();
    });
}
