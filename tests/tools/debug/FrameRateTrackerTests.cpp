#include "tools/debug/FrameRateTracker.h"

#include "engine/scene/SceneObject.h"
#include "game_support/GameTest.h"
#include "records/profile/UserStatsModel.h"
#include "tools/debug/DebugOverlay.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

using namespace testing;

class FrameRateReport : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }
    void TearDown() override { Game.reset(); }
};

TEST_F(FrameRateReport, KeepsTheLastTenMinutesOldestFirstWithASeparatorBetweenRuns) {
    const Ref<SceneObject> tools = SceneObject::Create("Tools");
    const Ref<FrameRateMonitor> monitor = tools->AddComponent<FrameRateMonitor>();
    for (int frame = 0; frame < 30; ++frame)
        monitor->AddFrame(1.0f / 60);
    const Ref<FrameRateTracker> tracker = tools->AddComponent<FrameRateTracker>();
    tracker->SetMonitor(monitor);
    Play("frames 1");
    tools->SetActive(false); // From here only the steps below count.
    EXPECT_EQ(tracker->GetCsvReport(), "Time,CurrentFPS,ChunkName,RunNumber\n");

    // Outside a run nothing is sampled, but for the mode that samples always.
    tracker->Track(0.25f);
    EXPECT_EQ(tracker->SampleCount(), 0);
    tracker->SetMode(FPSTrackMode::Default);
    const int runs = Profile().Stats->TotalRuns;
    // A long frame is one sample, not two.
    tracker->Track(0.25f);
    EXPECT_EQ(tracker->SampleCount(), 1);
    EXPECT_THAT(tracker->GetCsvReport(), EndsWith(fmt::format("\n0.25,60,,{}\n", runs)));
    monitor->SetEnabled(false);
    tracker->Track(0.25f);
    EXPECT_EQ(tracker->SampleCount(), 1) << "a monitor switched off samples nothing";
    monitor->SetEnabled(true);

    Profile().Stats->TotalRuns = runs + 1;
    for (int sample = 0; sample < 6100; ++sample)
        tracker->Track(0.1f);
    const std::string report = tracker->GetCsvReport();
    EXPECT_EQ(std::ranges::count(report, '\n'), 6001); // The ring holds 6000, and the first run left it.
    EXPECT_THAT(report, Not(HasSubstr("#")));
    // The oldest kept sample is of the second run: the first's one sample was the first to go.
    EXPECT_THAT(report,
                MatchesRegex(fmt::format("Time,CurrentFPS,ChunkName,RunNumber\n10\\.[0-9][0-9],60,,{}\n.*", runs + 1)));

    Profile().Stats->TotalRuns = runs + 2;
    tracker->Track(0.1f);
    EXPECT_THAT(
        tracker->GetCsvReport(),
        MatchesRegex(fmt::format(".*,{0}\n#######################\n#######################\n610\\.[0-9][0-9],60,,{1}\n",
                                 runs + 1, runs + 2)));
}

} // namespace
} // namespace VORN::Tarnox
