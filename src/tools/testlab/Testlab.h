#pragma once

#include "foundation/logging/Log.h"
#include "foundation/settings/ISettingsMergable.h"

#include <filesystem>
#include <optional>

namespace VORN::Build {

struct TestlabScenario {
    bool operator==(const TestlabScenario&) const = default;

    std::string Label; ///< For people only.
    std::string Name;  ///< The key of a scenario component.
};

struct TestlabSettings final : ISettingsMergable<TestlabSettings> {
    void MergeSettings(const TestlabSettings& other) override;

    std::string MainScene;
    int DefaultEditorScenarioIndex = 0;                    ///< Runs when the launcher gives no usable number.
    std::optional<std::vector<TestlabScenario>> Scenarios; ///< Numbered from 1.
};

/// What a device-test service asked for when it started the game.
struct TestlabIntent {
    static constexpr std::string_view TestLoopAction = "com.google.intent.action.TEST_LOOP";

    std::string Action; ///< With any other than TestLoopAction, the rest is ignored.
    int Scenario = 0;
    std::filesystem::path ResultsFile;
};

/// The link to whoever started the test.
class ITestlabContext {
public:
    virtual ~ITestlabContext() = default;

    /// The number asked for, from 1; 0 for none.
    virtual int Scenario() const = 0;
    /// Writes all of the text through to the disk, or throws. It is dropped when there is no results file.
    virtual void WriteResults(std::string_view text) = 0;
    virtual void Done() = 0;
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
