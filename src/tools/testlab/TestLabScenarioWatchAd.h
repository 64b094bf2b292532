/*
 * An idle scenario with a reflected key and ad count. The default key is "WatchAds", which is not
 * quite the class's name.
 */
#pragma once

#include "tools/testlab/TestLabScenarios.h"

namespace VORN::Tarnox {

class TestLabScenarioWatchAd final : public TestLabIdleScenario {
public:
    static constexpr int RunTimeInMillis = 10000;
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "WatchAds";
    int _adWatchCount = 3;
};

} // namespace VORN::Tarnox
