/*
 * An idle scenario whose reflected key defaults to "TravelToCity" and is what the runner looks it
 * up by.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioTravelToCity final : public TestLabIdleScenario {
public:
    static constexpr int MaxCities = 10;
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "TravelToCity";
};

} // namespace VORN::Tarnox
