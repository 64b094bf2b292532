#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayWidget.h"
#include "profile/ProfileModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

#include <set>
#include <string>

namespace VORN::Tarnox {
namespace {

// The missions screen of the real game, opened from the home screen, with coins enough for any skip.
class MissionSkips : public GameTest {
protected:
    static constexpr int Wealth = 1'000'000;

    MissionSkips() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nframes 30");
        Profile().Wallet->SetCurrency(CurrencyType::Coins, Wealth);
        Open();
    }

    void Open() {
        Play("tap MissionsButton\nframes 60");
        if (UIManager::Navigation().CurrentViewId() == "ui_missions_info_popup_view")
            Play("back");
        Play("wait-view ui_missions_view\nframes 120");
    }

    /// The coin button of the first row, as a tap reaches it.
    static void SkipFirstRow() {
        for (const Ref<MissionDisplayWidget>& row : Scene::FindComponents<MissionDisplayWidget>())
            if (row->ActiveMission() && row->ActiveMission()->Index == 0) {
                row->GetTransform().Find("Skip/Coins")->Owner().GetComponent<VORNButton>()->OnClick.Raise();
                return;
            }
        FAIL() << "No row shows the first mission";
    }

    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static int Completed() {
        const auto& set = AppManagers::Missions().ActiveMissions();
        return static_cast<int>(std::ranges::count_if(set, [](const auto& mission) { return mission->Completed; }));
    }
};

TEST_F(MissionSkips, ARowWhoseMissionIsGoneChargesNothingAndSkipsNothing) {
    // The set changes under the open screen, as a refresh of the game data may change it: each row still shows the
    // mission it was drawn with.
    auto& set = Profile().Missions->ActiveMissions;
    ASSERT_FALSE(set.empty());
    for (auto& mission : set) {
        auto other = New<MissionEntry>(*mission);
        other->Target = mission->Target == MissionTarget::Jump ? MissionTarget::Roll : MissionTarget::Jump;
        other->Goal = mission->Goal + 7;
        other->Completed = false;
        mission = other;
    }
    SkipFirstRow();
    Game->Frames(10);
    EXPECT_EQ(Coins(), Wealth) << "Nothing is charged for a mission that the row no longer shows";
    EXPECT_EQ(Completed(), 0) << "Nor is another mission skipped in its place";

    // Drawn again, the row shows the live mission, and its skip pays once and completes it.
    Play("back\nwait-view ui_main_menu_view\nframes 10");
    Open();
    const int price = AppManagers::Missions().GetMissionSkipCost().Value;
    SkipFirstRow();
    Game->Frames(10);
    EXPECT_EQ(Coins(), Wealth - price);
    EXPECT_EQ(Completed(), 1);
}

/// A row plays its progress step over a mission that went past its goal, as one does whose goal was lowered: 15 of 10
/// with 4 shown before.
TEST_F(MissionSkips, ARowCountsItsProgressUpToItsGoalAndNoFurther) {
    const std::vector<Ref<MissionDisplayWidget>> rows = Scene::FindComponents<MissionDisplayWidget>();
    ASSERT_FALSE(rows.empty());
    MissionDisplayWidget& row = *rows.front();
    auto mission = New<MissionEntry>(*row.ActiveMission());
    mission->Goal = 10;
    mission->ClaimedProgress = 4;
    mission->Progress = 15;
    mission->Completed = false; // the row's in-progress look, where the count shows
    row.InitDisplay(mission);
    EXPECT_EQ(row.ProgressText().Text(), "4/10");

    const Shared<UIEnqueueFeedback> step = row.TryGetProgressEnqueueFeedback();
    ASSERT_TRUE(step);
    bool done = false;
    step->OnDone.Add([&](Ref<UIEnqueueFeedback>) { done = true; });
    step->Execute();
    std::set<std::string> shown;
    for (int frame = 0; frame < 120 && !done; ++frame) {
        Game->Frames(1);
        shown.insert(row.ProgressText().Text());
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(row.ProgressText().Text(), "10/10");
    for (const std::string& text : shown)
        EXPECT_LE(std::stoi(text), 10) << text;
}

/// A row's two looks follow whether its mission is completed; the stamp and the tick wait until the completion has been
/// shown, which the panel's completed step does for a mission completed since the player last looked.
TEST_F(MissionSkips, ACompletedMissionShowsItsCompletedLookAndItsStampOnceItsProgressIsShown) {
    const std::vector<Ref<MissionDisplayWidget>> rows = Scene::FindComponents<MissionDisplayWidget>();
    ASSERT_FALSE(rows.empty());
    MissionDisplayWidget& row = *rows.front();
    struct Case {
        bool Completed;
        int ClaimedProgress;
        bool InProgressLook, CompletedLook, Stamp;
    };
    for (const Case& c :
         {Case{false, 4, true, false, false}, Case{true, 4, false, true, false}, Case{true, 10, false, true, true}}) {
        auto mission = New<MissionEntry>(*row.ActiveMission());
        mission->Goal = mission->Progress = 10;
        mission->ClaimedProgress = c.ClaimedProgress;
        mission->Completed = c.Completed;
        row.InitDisplay(mission);
        SCOPED_TRACE(testing::Message() << "completed " << c.Completed << ", " << c.ClaimedProgress << " shown");
        EXPECT_EQ(row.InProgressGroupRoot().ActiveSelf(), c.InProgressLook);
        EXPECT_EQ(row.CompletedGroupRoot().ActiveSelf(), c.CompletedLook);
        EXPECT_EQ(row.Checkmark().ActiveSelf(), c.Stamp);
        EXPECT_EQ(row.CompletedText().ActiveSelf(), c.Stamp);
        EXPECT_EQ(row.TryGetCompletedEnqueueFeedback() != nullptr, c.Completed && !c.Stamp);
    }
}

} // namespace
} // namespace VORN::Tarnox
