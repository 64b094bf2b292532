#pragma once

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsMergable.h"

#include <filesystem>

namespace VORN::Build {

struct TestlabScenario;
struct TestlabSettings;
class ITestlabContext;

/// What a device-test service asked for when it started the game.
struct TestlabIntent {
    static constexpr std::string_view TestLoopAction = "com.google.intent.action.TEST_LOOP";

    std::string Action; ///< With any other than TestLoopAction, the rest is ignored.
    int Scenario = 0;
    std::filesystem::path ResultsFile;
};

namespace Testlab {

/// Set from the command line, before the test scene is loaded.
inline TestlabIntent LaunchIntent;

/// A results file that cannot be opened is logged, and the test goes on without one.
std::unique_ptr<ITestlabContext> MakeContext(const Log& log);
/// These throw ArgumentException for a number that selects nothing.
TestlabScenario GetScenario(const ITestlabContext& context);
TestlabScenario GetScenarioFromSettings(const TestlabSettings& settings, int scenarioIndex);

} // namespace Testlab

} // namespace VORN::Build
