/*
 * Launches the game into a test lab scene and checks the results file that a scenario leaves
 * behind. A static launch intent carries the action, the scenario number and the path of the file;
 * the game reads it on start, runs the scenario, writes the results and asks to quit. TourScenario
 * adds a scenario of its own, reached through an authored scene and a settings file that lists its
 * name. Intent, scene and settings must therefore be in place before the driver is created.
 */
#include "core/Reflect.h"
#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "tools/testlab/TestLabScenarioRunner.h"

#include <nlohmann/json.hpp>

namespace VORN::Tarnox {

/// Starts the game, runs once and travels to one city twice.
class TourScenario final : public TestLabAbstractScenario {
public:
    std::string Key() const override { return "Tour"; }

private:
    Task<> OnExecute(CancellationToken) override {
        co_await WaitForBootstrapAndMainMenu();
        co_await WaitForRunCompleted("tour", true, 2500);
        SampleTravelToCity();
        co_await SelectDestinationCity();
        // The second trip repeats the first, so two travel times are expected in the results.
        co_await SelectDestinationCity();
        // Ending a sample that was not begun is no error: it is recorded with the value -1.
        EndSample("never_begun");
    }
};

// Makes the type known by its name, which is how the authored scene refers to it.
VORN_REFLECT(TourScenario, TestLabAbstractScenario) {}

namespace {

using testing::HasSubstr;

class TestLab : public EngineTest {
protected:
    /// Runs frames until the lab quits the game, and gives the results file.
    std::string Launch(const std::string& scene, int scenario, std::string_view action = loop) {
        // Set before the driver exists, because the lab looks at it while the game starts.
        Build::Testlab::LaunchIntent = {std::string(action), scenario, resultsFile};
        Driver game({.Host = {.Shown = GameHost::Output::None, .FirstScene = scene}});
        game.WaitUntil("the end of the test", &Application::IsQuitRequested, 300);
        // The fallback text lets a test tell a missing file from an empty one.
        return Platform::TryReadFile(resultsFile).value_or("no file");
    }

    // Replaces the scenario list by one entry, so that number 1 means this name.
    void ListOnly(const std::string& name) const {
        Platform::WriteFile(data / "settings/com.vorn.build.testlab.json",
                            R"({"Scenarios": [{"Label": "", "Name": ")" + name + R"("}]})");
    }

    void AuthorTour() const {
        Author("tour.scene.yaml", "children: {Lab: {TestLabScenarioRunner: , TourScenario: {config: route_config}}}");
        ListOnly("Tour");
    }

    void CopyFromReturningPlayer(const std::string& file) const {
        const auto fixture = std::filesystem::path(__FILE__).parent_path() / "../../fixtures/returning_player";
        Platform::WriteFile(data / "profile" / file, Platform::ReadFile(fixture / "profile" / file));
    }

    static constexpr std::string_view loop = Build::TestlabIntent::TestLoopAction;
    const std::filesystem::path data = Platform::Folders::Persistent();
    std::filesystem::path resultsFile = data / "results.json";
};

TEST_F(TestLab, RunsTheNumberedScenarioAndQuits) {
    EXPECT_EQ(Launch("TestLab", 9),
              R"({"name":"WatchAds","clientVersion":")" + Application::Version() + R"(","data":[]})");
}

// The number just above the usable 9 still runs a scenario, the default one, and does not fail.
TEST_F(TestLab, AnUnusableNumberFallsBackToTheDefault) {
    EXPECT_THAT(Launch("TestLab", 10), HasSubstr(R"("name":"BootstrapAndClose")"));
}

TEST_F(TestLab, AnotherActionWritesNothing) {
    EXPECT_EQ(Launch("TestLab", 2, "android.intent.action.MAIN"), "no file");
}

TEST_F(TestLab, AnUnknownNameIsReported) {
    ListOnly("WatchAd");
    // The lookup takes the exact name: "WatchAd" does not find "WatchAds". The failure lands in
    // the results file, so the launch still ends in the normal way.
    EXPECT_THAT(Launch("TestLab", 1), HasSubstr(R"("innerException":"WatchAd not found in the game")"));
}

TEST_F(TestLab, AFailedWriteIsNoticedAndTheGameStillQuits) {
    // On Linux this device can be opened, but writes to it fail for lack of space. The direct call
    // shows the throw, and the launch after it shows that the game quits all the same.
    Build::Testlab::LaunchIntent = {std::string(loop), 1, "/dev/full"};
    EXPECT_ANY_THROW(Build::Testlab::MakeContext({})->WriteResults("{}"));
    Driver game({.Host = {.Shown = GameHost::Output::None, .FirstScene = "TestLab"}});
    game.WaitUntil("the end of the test", &Application::IsQuitRequested);
}

TEST_F(TestLab, TheStepsStartTheGameRunAndTravel) {
    AuthorTour();
    // These two profile files let the scenario get through to the end. The test below adds the
    // consent file, and there the wait for a screen gives up.
    CopyFromReturningPlayer("profile_flag.json");
    CopyFromReturningPlayer("tutorial.json");

    const auto results = nlohmann::json::parse(Launch("tour", 1));
    ASSERT_EQ(results.value("innerException", ""), "");
    // A multimap, so that entries with an equal key are kept and can be counted. Entries without a
    // value are stored as 0.
    std::multimap<std::string, int64_t> stats;
    for (const auto& entry : results["data"])
        stats.emplace(entry["key"], entry.value("value", 0));
    using testing::Contains, testing::Key, testing::Pair, testing::StartsWith;
    for (const char* key : {"event_main_menu_shown", "total_bootstrap_time", "bootstrap_step_time_", "analytics_"})
        EXPECT_THAT(stats, Contains(Key(StartsWith(key))));
    EXPECT_THAT(stats, Contains(Key(StartsWith("travel_to_city_time_"))).Times(2));
    EXPECT_THAT(stats, Contains(Pair("tour_run_max_fps", testing::AnyOf(60, 61)))); // the driver's fixed step
    EXPECT_THAT(stats, Contains(Pair("never_begun", -1)));
}

TEST_F(TestLab, AScreenThatNeverShowsEndsTheScenario) {
    AuthorTour();
    for (const char* file : {"profile_flag.json", "tutorial.json", "data_consent.json"})
        CopyFromReturningPlayer(file);
    EXPECT_THAT(Launch("tour", 1), HasSubstr("Gave up waiting for slice_AgeGate"));
}

TEST(FrameWatch, RatesWholeWindowsOnly) {
    FrameWatch watch;
    // Four frames of 0.25 fill the first second and give 4. The next window closes at 0.5 + 0.75 =
    // 1.25 seconds with two frames and gives 2. The last 0.1 starts a window that is not full, so
    // it changes neither rate.
    for (const float seconds : {0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.75f, 0.1f})
        watch.OnFrame(seconds);
    EXPECT_EQ(watch.MinFrameRate(), 2);
    EXPECT_EQ(watch.MaxFrameRate(), 4);
}

} // namespace
} // namespace VORN::Tarnox
