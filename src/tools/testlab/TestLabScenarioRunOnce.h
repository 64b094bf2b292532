/*
 * An idle scenario with its key in a field, so several can sit on the runner's object as long as
 * their keys differ.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioRunOnce final : public TestLabIdleScenario {
public:
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "RunOnce";
    int _runDuration = 5000; ///< Milliseconds.
    bool _disable3DRendering = false;
};

} // namespace VORN::Tarnox
