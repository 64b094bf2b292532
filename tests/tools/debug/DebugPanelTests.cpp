#include "tools/debug/ActiveMissionDebugItem.h"
#include "tools/debug/BaseDebugItem.h"
#include "tools/debug/DebugPanel.h"

#include "engine/scene/SceneObject.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsModel.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {
namespace {

using DebugPanel = EngineTest;

TEST(DebugPanelSelfTest, ARebuiltGeneratorGoesOnWithTheSameNumbers) {
    EXPECT_EQ(MTRandomGenTest::TestIncrement(), "MTRandomGenTest.TestIncrement: SUCCESS");
}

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
    const Case cases[] = {
        {DebugItemVisibility::Store, DebugItemVisibility::Store, true},
        {DebugItemVisibility::Editor, DebugItemVisibility::Store, false},
        {static_cast<DebugItemVisibility>(33), DebugItemVisibility::Store, true},
        {DebugItemVisibility::Store, static_cast<DebugItemVisibility>(33), false},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> object = SceneObject::Create("Item");
        const Ref<BaseDebugItem> item = object->AddComponent<BaseDebugItem>();
        object->SetActive(true);
        item->SetHideOn(c.hideOn);
        item->HideIfNeeded(c.build);
        EXPECT_EQ(!object->ActiveSelf(), c.hidden) << static_cast<int>(c.hideOn) << " " << static_cast<int>(c.build);
    }
}

} // namespace
} // namespace VORN::Tarnox
