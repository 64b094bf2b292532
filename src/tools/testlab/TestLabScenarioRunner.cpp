/*
 * Carries one test from the launcher's request to the end of the game. OnEnable indexes the
 * scenarios on the object by key, and Start then launches Execute. That has RunScenario fill the
 * results, writes them, signals Done after a pause and quits after another. A failing scenario
 * becomes part of the results instead of ending the sequence, and quitting from outside cancels
 * the token that all the waits share.
 */
#include "tools/testlab/TestLabScenarioRunner.h"

#include "core/Reflect.h"
#include "engine/scene/Scene.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/settings/Settings.h"
#include "platform/Application.h"
#include "tools/testlab/TestlabScenario.h"
#include "tools/testlab/TestlabSettings.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

// The test service collects the results while the game still runs.
constexpr double SecondsBeforeDone = 5;
// Time between telling the context that the test is done and quitting.
constexpr double SecondsBeforeQuit = 2;

Build::TestlabScenario ChooseScenario(const Build::ITestlabContext& context) {
    try {
        return Build::Testlab::GetScenario(context);
    } catch (const ArgumentException&) {
        // An ArgumentException from the context's choice leads to the default scenario of the
        // settings. Other exceptions go on to RunScenario, which records them.
        const auto settings = Settings::Fetch<Build::TestlabSettings>();
        return Build::Testlab::GetScenarioFromSettings(*settings, settings->DefaultEditorScenarioIndex);
    }
}

} // namespace

std::vector<std::string> TestLabScenarioRunner::SplitData(std::string_view data, size_t maxCharacters) {
    // With a length of 0 the loop below would never advance.
    if (maxCharacters == 0)
        throw ArgumentException("A piece cannot be empty.");
    std::vector<std::string> pieces;
    // Ten characters in pieces of at most 4 give lengths 4, 4 and 2, as substr stops at the end of
    // the data. Empty data gives no pieces.
    for (size_t start = 0; start < data.size(); start += maxCharacters)
        pieces.emplace_back(data.substr(start, maxCharacters));
    return pieces;
}

void TestLabScenarioRunner::OnEnable() {
    // A cancelled source stays cancelled, so each enabling starts with a new one and an empty map.
    _source = {};
    _log = LogChannels::Engine("TestLabRunner", LogLevel::Error | LogLevel::Warning);
    _scenariosMap.clear();
    for (const Ref<TestLabAbstractScenario>& scenario : GetComponents<TestLabAbstractScenario>()) {
        // emplace keeps the first scenario of a key; the check turns a second one into an error
        // instead of dropping it silently.
        if (!_scenariosMap.emplace(scenario->Key(), scenario).second)
            throw ArgumentException("Two scenarios have the key " + scenario->Key() + ".");
    }
    Application::Quitting.Add(this, &TestLabScenarioRunner::OnQuitting);
}

void TestLabScenarioRunner::OnQuitting() {
    _log.Info("Application quitting");
    // Ends the waits in Execute and in the running scenario, which hold tokens of this source.
    _source.Cancel();
}

Task<> TestLabScenarioRunner::Execute(CancellationToken token) {
    try {
        const std::shared_ptr<Build::ITestlabContext> context = Build::Testlab::MakeContext(_log);
        // RunScenario catches what the scenario throws, so the results are written after a failure
        // too, with the error in them.
        WriteResults(*context, co_await RunScenario(context, token));
        co_await Delay(SecondsBeforeDone, token);
        _log.Info("Context Done");
        context->Done();
        co_await Delay(SecondsBeforeQuit, token);
    } catch (const OperationCanceledException&) {
        // Returning here skips the Quit at the end.
        co_return; // The game is quitting already.
    } catch (...) {
        _log.Exception(std::current_exception());
    }
    _log.Info("Quitting the test");
    Application::Quit();
}

Task<Shared<TestLabScenarioResults>> TestLabScenarioRunner::RunScenario(std::shared_ptr<Build::ITestlabContext> context,
                                                                        CancellationToken token) {
    const auto results = New<TestLabScenarioResults>();
    results->ClientVersion = Application::Version();
    try {
        const std::string name = ChooseScenario(*context).Name;
        // Set before the lookup, so the results show the requested name even when no scenario has
        // it. It stays null when choosing the scenario throws.
        results->Name = name;
        if (const auto scenario = _scenariosMap.find(name); scenario != _scenariosMap.end()) {
            _log.Info(name + " in progress");
            co_await scenario->second->Execute(results, token);
            _log.Info(name + " Completed");
        } else {
            results->InnerException = name + " not found in the game";
            _log.Warning(results->InnerException);
        }
    } catch (...) {
        // Cancellation ends up here as well and is recorded like other errors; the delay after the
        // writing is where Execute then notices it.
        results->InnerException = DescribeException(std::current_exception());
        _log.Exception(std::current_exception());
    }
    co_return results;
}

void TestLabScenarioRunner::WriteResults(Build::ITestlabContext& context,
                                         const Shared<TestLabScenarioResults>& results) const {
    _log.Info("Writing Results");
    // Sorted before serializing, so the list in the file runs by time.
    results->SortStats();
    const std::string text = JsonApi::Serialize(results);
    _log.InfoFormat("Results Data size: {0}", text.size());
    context.WriteResults(text);
    _log.Info("Results written");
}

VORN_REFLECT(TestLabScenarioRunner, Component) {}

} // namespace VORN::Tarnox
