/*
 * Plays a real run and checks that missions count the runner's moves and coins as they happen, and
 * do not count the coins again when the run's takings go to the wallet. Missions are added after
 * the run has started, and the test then reads their progress through references as it swipes,
 * pauses, raises a coin pickup and quits.
 */
#include "engine/assets/Assets.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "game_support/GameTest.h"
#include "meta/events/missions/MissionsManager.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

/// Missions counted by a real run of the shipped game.
class MissionRun : public GameTest {
protected:
    MissionRun() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    /// A mission of the active set, of the target and goal given, added once the run has started.
    static MissionEntry& Add(MissionTarget target, int goal) {
        auto& missions = Profile().Missions->ActiveMissions;
        // The reference is to the entry itself, not to its pointer in the vector, so it stays good
        // when later additions make the vector grow.
        auto& mission = *missions.emplace_back(New<MissionEntry>());
        mission.Target = target;
        mission.Goal = goal;
        // The index is the entry's place in the list: the size after the addition, less one.
        mission.Index = static_cast<int>(missions.size()) - 1;
        return mission;
    }
};

TEST_F(MissionRun, TheRunnersMovesAndPickupsCountOnceAndTheWalletTransferNotAgain) {
    Play("seed 1\ntap PlayButton\nwait-state Playing");
    // The goals are far beyond what this short run can reach, so no mission is completed midway.
    const MissionEntry& pickups = Add(MissionTarget::PickupCoins, 100000);
    const MissionEntry& collected = Add(MissionTarget::CollectCoins, 100000);
    const MissionEntry& jumps = Add(MissionTarget::Jump, 1000);
    const MissionEntry& rolls = Add(MissionTarget::Roll, 1000);
    const MissionEntry& lane = Add(MissionTarget::StayInLane, 1000);

    Play("wait 2.2");
    EXPECT_GE(lane.Progress, 2);
    Play("swipe up\nframes 50\nswipe down\nframes 40\nswipe left\nframes 20");
    EXPECT_EQ(jumps.Progress, 1);
    EXPECT_EQ(rolls.Progress, 1);
    EXPECT_LE(lane.Progress, 1) << "a lane change starts StayInLane again";

    // With the run paused, the runner picks up nothing of its own, and the raised event alone
    // accounts for the change of two.
    Play("back\nwait-view ui_pause_view\nframes 20");
    // A pickup of one coin under double coins reports two.
    const int pickedBefore = pickups.Progress;
    Assets::Load<EventChannelInt>("CoinsCollected")->Raise(2);
    EXPECT_EQ(pickups.Progress, pickedBefore + 2);
    EXPECT_EQ(collected.Progress, pickups.Progress) << "every coin of the run counted as it was picked up";

    const int atPause = collected.Progress;
    Play("tap QuitButton\nwait-view ui_dialog_window_popup_view\nframes 20\ntap Negative");
    Game->WaitForView("ui_end_run_view");
    EXPECT_EQ(collected.Progress, atPause) << "the transfer does not count them again";
    EXPECT_EQ(lane.Progress, 0) << "StayInLane ends with the run";
}

} // namespace
} // namespace VORN::Tarnox
