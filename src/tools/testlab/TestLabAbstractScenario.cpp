/*
 * Drives the game through its own screens and records times, frame rates and markers on the way.
 * Execute stores the results and the token, clears the old samples and hands over to OnExecute,
 * whose steps share that state. Steps that wait poll through WaitFor, which gives up after 180
 * seconds or on cancellation; steps that act call a handler on the active slice. Samples live in
 * two maps by key: a begin puts a running watch there, and an end stops it and copies its numbers
 * into the results.
 */
#include "tools/testlab/TestLabAbstractScenario.h"

#include "app/bootstrap/BootstrapItemAsync.h"
#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "core/TimeoutException.h"
#include "engine/scene/Scene.h"
#include "foundation/async/WorkerQueue.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/pooling/PoolManager.h"
#include "meta/menus/home/MainMenuSlice.h"
#include "platform/Folders.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/powers/ReviveCostsData.h"
#include "records/powers/ReviveData.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunConfigurationData.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/motor/CharacterCollision.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/screens/EndRunSlice.h"
#include "runner/flow/screens/NewHighscoreSlice.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "runner/world/themes/ThemeSystem.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/privacy/screens/AgeGateSlice.h"
#include "services/analytics/privacy/screens/DataConsentSlice.h"
#include "services/analytics/privacy/screens/DataHandlingSlice.h"
#include "ui/UIManager.h"
#include "ui/navigation/SliceManager.h"

namespace VORN::Tarnox {
namespace {

constexpr int RouteSeed = 7;
constexpr int PlayerAge = 32;

/// The target of a listener that lasts for one wait.
struct Signal : Trackable {
    bool IsSet = false;
};

// Null until there is a UIManager, so SliceShown can poll this while a scene is still loading.
Ref<Slice> FindSlice(std::string_view name) {
    return UIManager::Instance() ? UIManager::Navigation().SliceManager->GetActiveSliceIfContains(name) : nullptr;
}

template <class T>
Ref<T> FindSlice(std::string_view name) {
    return FindSlice(name).As<T>();
}

template <class Watch>
void BeginOnce(std::map<std::string, Watch>& watches, const std::string& key) {
    // try_emplace builds the watch in place, and building it starts its clock. When the key is
    // taken nothing changes, so the earlier sample runs on although this throws.
    if (!watches.try_emplace(key).second)
        throw ArgumentException("The sample " + key + " was begun before.");
}

} // namespace

void TestLabAbstractScenario::OnCreate() {
    // With a config set, each scenario object starts from the same seed; without one the seed is
    // left alone.
    if (_config)
        _config->OverrideSeed(RouteSeed);
}

void TestLabAbstractScenario::Update() {
    // Stopped watches ignore the call, so they can stay in the map until the next Execute.
    for (auto& [key, watch] : _frameWatches)
        watch.OnFrame(Time::DeltaTime());
}

Task<> TestLabAbstractScenario::Execute(Shared<TestLabScenarioResults> results, CancellationToken token) {
    _scenarioResults = std::move(results);
    // Copied before the token is moved away below: WaitFor checks this member, not the argument of
    // OnExecute.
    _token = token;
    // Keys left from an earlier execution would make the begin methods throw.
    _stopwatches.clear();
    _frameWatches.clear();
    return OnExecute(std::move(token));
}

void TestLabAbstractScenario::BeginSample(const std::string& key) {
    BeginOnce(_stopwatches, key);
}

void TestLabAbstractScenario::EndSample(const std::string& key) {
    const auto found = _stopwatches.find(key);
    if (found == _stopwatches.end())
        return _scenarioResults->AddStat(key, -1);
    // The entry stays in the map after this. Ending the key again records the same time once more,
    // and beginning it again throws.
    found->second.Stop();
    _scenarioResults->AddStat(key, found->second.ElapsedMilliseconds());
}

void TestLabAbstractScenario::BeginAverageFPSSample(const std::string& key) {
    BeginOnce(_frameWatches, key);
}

void TestLabAbstractScenario::EndAverageFPSSample(const std::string& key) {
    const auto found = _frameWatches.find(key);
    FrameWatch* const watch = found != _frameWatches.end() ? &found->second : nullptr;
    if (watch)
        watch->Stop();
    // A key "x" gives the stats x_avg_fps, x_min_fps and x_max_fps. All three are -1 when it was
    // never begun, so the results have the same keys either way.
    _scenarioResults->AddStat(key + "_avg_fps", watch ? watch->AverageFrameRate() : -1);
    _scenarioResults->AddStat(key + "_min_fps", watch ? watch->MinFrameRate() : -1);
    _scenarioResults->AddStat(key + "_max_fps", watch ? watch->MaxFrameRate() : -1);
}

// The listeners restart a sample that was begun before: an error here would surface in the game's own code.

void TestLabAbstractScenario::SampleBootstrapSteps() {
    // Static, because the listeners use it without capturing it, long after this call has
    // returned.
    static const std::string prefix = "bootstrap_step_time_";
    // Assigning a fresh watch sets the start to now, whether or not the key was there. A step that
    // ends without having started is recorded as -1.
    BootstrapItemAsync::OnStartRefresh.Add(this, [this](const std::string& item) { _stopwatches[prefix + item] = {}; });
    BootstrapItemAsync::OnEndRefresh.Add(this, [this](const std::string& item) { EndSample(prefix + item); });
}

void TestLabAbstractScenario::SampleAnalyticsEvents() {
    AppManagers::Analytics().OnEvent.Add(
        this, [this](const AnalyticsDataEvent& event) { _scenarioResults->AddAnalyticsEvent(event.Name); });
}

void TestLabAbstractScenario::SampleTravelToCity() {
    static const std::string prefix = "travel_to_city_time_";
    ThemeSystem& themes = ThemeSystem::Instance();
    themes.OnSequenceStarted.Add(this, [this](const std::string& city) { _stopwatches[prefix + city] = {}; });
    themes.OnSequenceDone.Add(this, [this](const std::string& city) {
        TrackMarker("loaded_city_" + city);
        EndSample(prefix + city);
    });
}

Task<> TestLabAbstractScenario::WaitFor(std::string what, std::function<bool()> condition) {
    // The condition is tested before the first yield, so a wait for something already true ends at
    // once, without a look at the token. After that it is tested once a frame, against a limit in
    // real time.
    for (const double limit = Time::RealTime() + WaitLimitSeconds; !condition(); co_await Yield()) {
        _token.ThrowIfCancellationRequested();
        if (Time::RealTime() > limit)
            throw TimeoutException("Gave up waiting for " + what + ".");
    }
}

Task<> TestLabAbstractScenario::SceneLoaded(std::string name) {
    const auto load = Scene::LoadAsync(name);
    // Polled first, so that the time limit and the token apply to the load; it is awaited only
    // once it has completed.
    co_await WaitFor(name, [load] { return load.IsCompleted(); });
    co_await load;
}

Task<> TestLabAbstractScenario::SliceShown(std::string name) {
    // A frame passes after the wait has found the slice, and the reference is then tested again.
    // If it has become empty, the wait starts over with a fresh limit.
    for (Ref<Slice> slice; !slice; co_await Yield())
        co_await WaitFor(name, [&] { return static_cast<bool>(slice = FindSlice(name)); });
}

Task<> TestLabAbstractScenario::SliceSettled(std::string name) {
    co_await Yield();
    co_await SliceShown(std::move(name));
    co_await Yield();
}

Task<> TestLabAbstractScenario::ViewConfigShown(std::string name) {
    Signal shown;
    // Only a navigation that finishes after this line counts; a view that is already open does not
    // set the signal. The |= keeps it set when another navigation finishes before the next poll.
    UIManager::Navigation().OnNavigationDone.Add(
        &shown, [&](const Shared<NavigationContext>& context) { shown.IsSet |= context->ViewConfigId == name; });
    co_await WaitFor(name, [&] { return shown.IsSet; });
}

Task<> TestLabAbstractScenario::EndRunFeedbackDone() {
    // Not a coroutine: the slice is looked up at the call, and the lambda holds it by value
    // because this function returns before the wait is over.
    const auto slice = FindSlice<EndRunSlice>("slice_EndRun");
    return WaitFor("the end of the run's feedback", [slice] { return !slice->IsShowingFeedback(); });
}

Task<> TestLabAbstractScenario::SkipAgeGate() {
    FindSlice<AgeGateSlice>("slice_AgeGate")->SkipChecks(PlayerAge);
    co_await Yield();
}

Task<> TestLabAbstractScenario::SkipDataHandling() {
    FindSlice<DataHandlingSlice>("slice_DataHandling")->HandleDataHandlingDismissed();
    co_await Yield();
}

Task<> TestLabAbstractScenario::SkipConsent() {
    FindSlice<DataConsentSlice>("slice_DataConsent")->HandleConsentChosen(true);
    co_await Yield();
}

Task<> TestLabAbstractScenario::StartRun() {
    FindSlice<BaseMainMenuSlice>("slice_MainMenu")->StartRun();
    co_await Yield();
}

Task<> TestLabAbstractScenario::HighscoreTapToContinue() {
    const auto slice = FindSlice<NewHighscoreSlice>("slice_NewHighScore");
    // The prompt is brought up before it is answered, so the step does not wait for the screen to
    // show it.
    slice->ShowTapToContinue();
    slice->HandleTapToContinue();
    co_await Yield();
}

Task<> TestLabAbstractScenario::QuitEndRun() {
    const auto slice = FindSlice<EndRunSlice>("slice_EndRun");
    // The handler is called only after the slice has said that it can be left.
    co_await WaitFor("leave to quit the end screen", [slice] { return slice->CanLeave(); });
    slice->QuitButton_OnClicked();
    co_await Yield();
}

Task<> TestLabAbstractScenario::TravelToCity(std::string cityId) {
    Signal arrived;
    // Listening starts before TravelTo, so an end that is signalled during that call is caught
    // too.
    ThemeSystem::Instance().OnSequenceDone.Add(&arrived, [&](const std::string&) { arrived.IsSet = true; });
    ThemeSystem::Instance().TravelTo(cityId);
    co_await WaitFor("the travel to " + cityId, [&] { return arrived.IsSet; });
}

Task<> TestLabAbstractScenario::SelectDestinationCity() {
    // With bali featured the trip goes to berlin, otherwise to bali, so the target differs from
    // the featured city in both cases.
    return TravelToCity(ThemeSystem::Instance().GetFeaturedOrBuiltInCityID() == "bali" ? "berlin" : "bali");
}

void TestLabAbstractScenario::ClearStorage() {
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Folders::Persistent())) {
        if (entry.is_directory())
            std::filesystem::remove_all(entry);
    }
}

Task<> TestLabAbstractScenario::WaitForBootstrapAndMainMenu() {
    // The total starts first, and the listeners are in place before the scene is loaded, so the
    // first bootstrap step is recorded as well.
    BeginSample("total_bootstrap_time");
    SampleBootstrapSteps();
    SampleAnalyticsEvents();
    co_await Yield();
    co_await SceneLoaded("Bootstrap");

    // Each screen must have settled before its skip step, which throws when the slice is not
    // active. The order is the one in which the screens are expected; a screen that stays away
    // ends the scenario with a timeout.
    co_await SliceSettled("slice_AgeGate");
    co_await SkipAgeGate();
    co_await SliceSettled("slice_DataHandling");
    co_await SkipDataHandling();
    co_await SliceSettled("slice_DataConsent");
    co_await SkipConsent();

    co_await Yield();
    co_await SliceShown("slice_MainMenu");
    TrackMarker("main_menu_shown");
    // Ended before the last yield, so that frame is not part of the total.
    EndSample("total_bootstrap_time");
    co_await Yield();
}

Task<> TestLabAbstractScenario::WaitForRunCompleted(std::string identifier, bool disable3DRendering, int duration) {
    // In memory only: the first crash is to end the run, on the screen of a new high score.
    AppManagers::Profiles().Current->Stats->Highscore = 0;
    ReviveCostsData& revive = *GameDataManager::Instance().RunConfiguration()->ReviveCosts;
    // Puts the first run that allows a revive, by ads or by keys, out of reach.
    revive.FirstAllowedRunForAdsRevive = revive.FirstAllowedRunForKeysRevive = std::numeric_limits<int>::max();

    // Begun before StartRun, so the frames in which the run starts are counted too.
    BeginAverageFPSSample(identifier + "_run");
    co_await Yield();
    co_await StartRun();
    const auto characters = SystemProvider::Instance()->GetSystem<MainCharacterSystem>();
    if (disable3DRendering)
        characters->MainCamera()->SetCameraEnabled(false);
    // Dividing by 1000.0 keeps fractions of a second: 1500 waits 1.5 seconds, where an integer
    // division would give 1.
    co_await Delay(duration / 1000.0);
    characters->MainCharacter()->Motor()->Collision().UpdateLayers();
    EndAverageFPSSample(identifier + "_run");

    // The run may go on after its sample has ended; this wait lasts until its high score screen is
    // up.
    co_await SliceSettled("slice_NewHighScore");
    AppManagers::Profiles().Current->Wallet->LootboxQueue.ClearAll();
    co_await HighscoreTapToContinue();
    co_await SliceSettled("slice_EndRun");
    co_await QuitEndRun();
    co_await SliceSettled("slice_MainMenu");
    // The menu can be up while work is still queued. Returning only with an empty worker queue and
    // idle pools keeps that work out of whatever the scenario does next.
    co_await WaitFor("the next route",
                     [] { return !WorkerQueue::Instance()->HasQueuedWork() && !PoolManager::Working(); });
}

VORN_REFLECT(TestLabAbstractScenario, Component) {
    FIELD(_config);
}

} // namespace VORN::Tarnox
