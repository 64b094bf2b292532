#pragma once

#include "tools/testlab/TestLabAbstractScenario.h"

namespace VORN::Tarnox {

/// The base of the scenarios that ship. They wait two seconds and record nothing.
class TestLabIdleScenario : public TestLabAbstractScenario {
protected:
    Task<> OnExecute(CancellationToken token) override { return Delay(2, std::move(token)); }
};

class TestLabScenarioBootstrapAndClose final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "BootstrapAndClose"; }
};

class TestLabScenarioBootstrapContinuationAndClose final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "BootstrapContinuationAndClose"; }
};

class TestLabScenarioTryAllBoards final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "TryAllBoards"; }
};

class TestLabScenarioTryAllCharacters final : public TestLabIdleScenario {
public:
    std::string Key() const override { return "TryAllCharacters"; }
};

class TestLabScenarioCrossPromoVideo final : public TestLabIdleScenario {
public:
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "CrossPromoVideo";
};

class TestLabScenarioRunOnce final : public TestLabIdleScenario {
public:
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "RunOnce";
    int _runDuration = 5000; ///< Milliseconds.
    bool _disable3DRendering = false;
};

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

class TestLabScenarioTravelToCity final : public TestLabIdleScenario {
public:
    static constexpr int MaxCities = 10;
    std::string Key() const override { return _scenarioKey; }

private:
    VORN_REFLECTED;
    std::string _scenarioKey = "TravelToCity";
};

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
