#pragma once

#include "core/Task.h"
#include "engine/scene/Component.h"
#include "tools/testlab/FrameWatch.h"
#include "tools/testlab/TestLabScenarioResults.h"

#include <map>

namespace VORN::Tarnox {

class RouteConfig;

/// The base of the test lab's scenarios, with the steps that they are made of. The steps drive the real game through
/// its screens' own handlers, and record into the results. A wait throws TimeoutException when it lasts too long.
class TestLabAbstractScenario : public Component {
public:
    static constexpr double WaitLimitSeconds = 180;

    /// The name by which the runner finds it.
    virtual std::string Key() const = 0;
    Task<> Execute(Shared<TestLabScenarioResults> results, CancellationToken token);

protected:
    virtual Task<> OnExecute(CancellationToken token) = 0;

    /// A key can be begun once. Ending one that was never begun records -1.
    void BeginSample(const std::string& key);
    void EndSample(const std::string& key);
    void BeginAverageFPSSample(const std::string& key);
    void EndAverageFPSSample(const std::string& key);
    void TrackMarker(const std::string& key) { _scenarioResults->AddEvent(key); }

    /// These record from now on.
    void SampleBootstrapSteps();
    void SampleAnalyticsEvents();
    void SampleTravelToCity();

    Task<> SceneLoaded(std::string name);
    /// Any active slice whose name contains `name`.
    Task<> SliceShown(std::string name);
    Task<> ViewConfigShown(std::string name);
    Task<> EndRunFeedbackDone();

    /// These act on the slice that is active now, and throw when it is not.
    Task<> SkipAgeGate();
    Task<> SkipDataHandling();
    Task<> SkipConsent();
    Task<> StartRun();
    Task<> HighscoreTapToContinue();
    Task<> ForceClickWatchReviveAd() { return Yield(); }
    Task<> QuitEndRun();

    Task<> TravelToCity(std::string cityId);
    /// Travels to a city that is not the featured one.
    Task<> SelectDestinationCity();

    /// Deletes the folders of the data folder; files directly in it stay.
    static void ClearStorage();

    /// From nothing to the home screen, for a player who has yet to consent.
    Task<> WaitForBootstrapAndMainMenu();
    /// From the home screen through one unsteered run and back; the frame rate is sampled for its first `duration` ms.
    Task<> WaitForRunCompleted(std::string identifier, bool disable3DRendering, int duration);

private:
    VORN_REFLECTED;
    void OnCreate() override;
    void Update() override;

    Task<> WaitFor(std::string what, std::function<bool()> condition);
    /// With a frame's rest on either side.
    Task<> SliceSettled(std::string name);

    Ref<RouteConfig> _config; ///< When set, its seed is fixed.
    Shared<TestLabScenarioResults> _scenarioResults;
    CancellationToken _token;
    std::map<std::string, SampleWatch> _stopwatches;
    std::map<std::string, FrameWatch> _frameWatches;
};

} // namespace VORN::Tarnox
