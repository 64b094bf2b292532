#pragma once

#include "engine/scene/Component.h"
#include "tools/testlab/ITestlabContext.h"
#include "tools/testlab/TestLabAbstractScenario.h"
#include "tools/testlab/Testlab.h"

namespace VORN::Tarnox {

/// Runs the one scenario on its object that the launcher asked for, writes the results, and quits the game whatever
/// went wrong on the way.
class TestLabScenarioRunner final : public Component {
public:
    /// Consecutive pieces of that length; the last may be shorter.
    static std::vector<std::string> SplitData(std::string_view data, size_t maxCharacters);

private:
    VORN_REFLECTED;
    void OnEnable() override;
    void Start() override { Execute(_source.Token()); }

    void OnQuitting();
    Task<> Execute(CancellationToken token);
    Task<Shared<TestLabScenarioResults>> RunScenario(std::shared_ptr<Build::ITestlabContext> context,
                                                     CancellationToken token);
    void WriteResults(Build::ITestlabContext& context, const Shared<TestLabScenarioResults>& results) const;

    CancellationSource _source;
    Log _log;
    std::map<std::string, Ref<TestLabAbstractScenario>> _scenariosMap;
};

} // namespace VORN::Tarnox
