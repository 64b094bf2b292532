/*
 * Builds the command line, runs the game host and lets a test service start the test lab instead
 * of the usual first scene. The parsed test options land directly in the shared LaunchIntent,
 * through references bound here. The callback at the end reads the options and the action flag, so
 * it relies on parsing being finished.
 */
#include "app/HostCommandLine.h"
#include "platform/Application.h"
#include "tools/testlab/Testlab.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    using namespace VORN;

    Tarnox::GameHost::Options options{.DataFolder = Platform::Folders::DefaultPersistent()};
    CLI::App app("Tarnox Ploders. Arrows or WASD swipe, Space double-taps, Escape goes back.", "tarnox");
    app.set_version_flag("--version", Application::Version());
    Tarnox::AddHostOptions(app, options);

    Build::TestlabIntent& intent = Build::Testlab::LaunchIntent;
    const std::string testLab = "For a device-test service";
    CLI::Option* const action =
        app.add_option("--test-action", intent.Action, fmt::format("Start the test lab: {}", intent.TestLoopAction));
    action->group(testLab);
    // The scenario and the results file both need the action: CLI11 rejects either of them when
    // --test-action is absent.
    app.add_option("--test-scenario", intent.Scenario, "The scenario's number")->needs(action)->group(testLab);
    app.add_option("--test-results", intent.ResultsFile, "The results file")->needs(action)->group(testLab);

    return Tarnox::RunProgram(app, argc, argv, [&] {
        // True when --test-action was given on the command line, whatever its value.
        if (*action) {
            options.FirstScene = "TestLab";
        }
        Application::QuitOnSignals();
        Tarnox::GameHost(options).Run();
    });
}
