/*
 * Turns the launch intent into a test context and looks up the scenario that it selects.
 * MakeContext reads the shared LaunchIntent, which must be set by then, and returns a context with
 * the scenario number and, if one was asked for and could be opened, a results file. GetScenario
 * takes that number back out of the context and uses it to pick an entry from the settings.
 */
#include "tools/testlab/Testlab.h"

#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsAttribute.h"
#include "platform/Files.h"
#include "tools/testlab/ITestlabContext.h"
#include "tools/testlab/TestlabScenario.h"
#include "tools/testlab/TestlabSettings.h"

#include <cstdio>
#include <unistd.h>

namespace VORN::Build {

namespace {

class TestlabContext final : public ITestlabContext {
public:
    explicit TestlabContext(int scenario) : _scenario(scenario) {}

    void Open(const std::filesystem::path& path) {
        // Stored before the open, since WriteResults names the file in its own errors.
        _path = path;
        _file.reset(std::fopen(path.c_str(), "we"));
        if (!_file)
            Platform::ThrowFileError("open", path);
    }

    int Scenario() const override { return _scenario; }

    // Without an open file the text is dropped quietly. Otherwise fflush must come before fsync,
    // which cannot see what still sits in the stdio buffer.
    void WriteResults(std::string_view text) override {
        if (!_file)
            return;
        if (std::fwrite(text.data(), 1, text.size(), _file.get()) != text.size() || std::fflush(_file.get()) != 0)
            Platform::ThrowFileError("write", _path);
        if (fsync(fileno(_file.get())) != 0 && errno != EINVAL) // A pipe has no disk to reach.
            Platform::ThrowFileError("flush", _path);
    }

    void Done() override {}

private:
    int _scenario;
    std::filesystem::path _path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, &std::fclose};
};
} // namespace

std::unique_ptr<ITestlabContext> Testlab::MakeContext(const Log& log) {
    log.Info("Create:");
    log.Info(".action: " + LaunchIntent.Action);
    log.InfoFormat(".scenario: {0}", LaunchIntent.Scenario);
    // Scenario 0 selects nothing: GetScenarioFromSettings throws for it.
    if (LaunchIntent.Action != TestlabIntent::TestLoopAction)
        return std::make_unique<TestlabContext>(0);

    auto context = std::make_unique<TestlabContext>(LaunchIntent.Scenario);
    if (LaunchIntent.ResultsFile.empty())
        return context;
    log.Info(".resultsFileURI: " + LaunchIntent.ResultsFile.string());
    try {
        context->Open(LaunchIntent.ResultsFile);
    } catch (...) {
        log.Exception(std::current_exception());
    }
    return context;
}

TestlabScenario Testlab::GetScenario(const ITestlabContext& context) {
    return GetScenarioFromSettings(*Settings::Fetch<TestlabSettings>(), context.Scenario());
}

// The number counts from 1: of three scenarios, 1 gives element 0 and 3 gives element 2, while 0
// and 4 throw. The list is tested first because the range check dereferences it.
TestlabScenario Testlab::GetScenarioFromSettings(const TestlabSettings& settings, int scenarioIndex) {
    if (!settings.Scenarios)
        throw ArgumentException("TestlabSettings Scenarios is null");
    if (scenarioIndex < 1)
        throw ArgumentException("Scenario index has to be bigger than 0");
    if (scenarioIndex > std::ssize(*settings.Scenarios))
        throw ArgumentException("The Scenario index is out of range");
    return (*settings.Scenarios)[scenarioIndex - 1];
}

} // namespace VORN::Build
