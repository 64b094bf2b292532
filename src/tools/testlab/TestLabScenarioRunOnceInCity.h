#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioRunOnceInCity final : public TestLabIdleScenario {
public:
    /// Double-taps every three seconds until the run's duration is over.
    Routine BeginHoverboardUsage() const;
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "RunOnceInCity";
    std::string _cityKey;
    int _runDuration = 5000; ///< Milliseconds.
};

} // namespace VORN::Tarnox
