/*
 * Checks single items of the debug panel without opening the panel: the random generator's self
 * test, the step of the mission item, the hiding by build type and the height of the ad tester.
 * Most items are put on bare scene objects in the plain engine. The ad tester is the exception and
 * runs inside a launched game that has reached its main menu.
 */
#include "tools/debug/ActiveMissionDebugItem.h"
#include "tools/debug/AdManagerDebugItem.h"
#include "tools/debug/BaseDebugItem.h"
#include "tools/debug/DebugPanel.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game_support/GameTest.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

using DebugPanel = EngineTest;

TEST(DebugPanelSelfTest, ARebuiltGeneratorGoesOnWithTheSameNumbers) {
    // The self test reports by text, so the whole string is compared, including the name of the
    // check.
    EXPECT_EQ(MTRandomGenTest::TestIncrement(), "MTRandomGenTest.TestIncrement: SUCCESS");
}

// The step is a power of ten that fits the goal: 5 gives 1, 11 gives 10, 5000 gives 1000. It is
// kept in the item from one update to the next, so the return to a goal of 5 leaves it at 1000,
// and 20000 raises it again.
TEST_F(DebugPanel, TheMissionStepGrowsWithTheGoalsShownAndNeverShrinks) {
    const Ref<ActiveMissionDebugItem> item = SceneObject::Create("Mission")->AddComponent<ActiveMissionDebugItem>();
    const auto withGoal = [](int goal) {
        auto mission = New<MissionEntry>();
        mission->Goal = goal;
        return mission;
    };
    item->UpdateDisplay(withGoal(5));
    EXPECT_EQ(item->Increment(), 1);
    item->UpdateDisplay(withGoal(11));
    EXPECT_EQ(item->Increment(), 10);
    item->UpdateDisplay(withGoal(5000));
    EXPECT_EQ(item->Increment(), 1000);
    item->UpdateDisplay(withGoal(5));
    EXPECT_EQ(item->Increment(), 1000);
    item->UpdateDisplay(withGoal(20000));
    EXPECT_EQ(item->Increment(), 10000);
    // More items than missions: the surplus hides.
    item->UpdateDisplay(nullptr);
    EXPECT_FALSE(item->Owner().ActiveSelf());
}

TEST_F(DebugPanel, AnItemHidesInTheBuildTypesItNames) {
    struct Case {
        DebugItemVisibility hideOn;
        DebugItemVisibility build;
        bool hidden;
    };
    // The last two cases swap the same pair of values. As the value to hide on, 33 covers the
    // store build, but the store value does not cover a build of 33, so the check is not
    // symmetric.
    const Case cases[] = {
        {DebugItemVisibility::Store, DebugItemVisibility::Store, true},
        {DebugItemVisibility::Editor, DebugItemVisibility::Store, false},
        {static_cast<DebugItemVisibility>(33), DebugItemVisibility::Store, true},
        {DebugItemVisibility::Store, static_cast<DebugItemVisibility>(33), false},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> object = SceneObject::Create("Item");
        const Ref<BaseDebugItem> item = object->AddComponent<BaseDebugItem>();
        // Starts out active, so that an inactive object at the end can be put down to
        // HideIfNeeded.
        object->SetActive(true);
        item->SetHideOn(c.hideOn);
        item->HideIfNeeded(c.build);
        EXPECT_EQ(!object->ActiveSelf(), c.hidden) << static_cast<int>(c.hideOn) << " " << static_cast<int>(c.build);
    }
}

class AdTester : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }
    // Ends the game here, while the fixture is still whole.
    void TearDown() override { Game.reset(); }
};

TEST_F(AdTester, FitsItsHeightToTheRowsOfItsPanelThatAreShown) {
    const Ref<SceneObject> item = SceneObject::CreateRect("AdTester");
    const Ref<SceneObject> panel = SceneObject::CreateRect("Panel", &item->GetTransform());
    const Ref<VerticalLayoutGroup> layout = panel->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(4);
    for (const float height : {30.0f, 50.0f, 70.0f})
        SceneObject::CreateRect("Row", &panel->GetTransform())->GetRectTransform().SetSizeOnAxis(1, height);
    // Hides the middle row of 50, which must then count neither with its height nor with a
    // spacing.
    panel->GetTransform().GetChild(1).Owner().SetActive(false);

    const Ref<AdManagerDebugItem> tester = item->AddComponent<AdManagerDebugItem>();
    // Resize measures the rows of this group, so the group has to be set first.
    tester->SetPanelLayoutGroup(layout);
    tester->Resize();
    // Each shown row brings its spacing, the last one too: 30 + 4 + 70 + 4 = 108.
    EXPECT_FLOAT_EQ(item->GetRectTransform().Size().y, 30 + 4 + 70 + 4);
}

} // namespace
} // namespace VORN::Tarnox
