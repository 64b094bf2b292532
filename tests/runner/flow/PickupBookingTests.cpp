#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelInt.h"
#include "game_support/GameTest.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/flow/MissionRunEvents.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"

namespace VORN::Tarnox {
namespace {

// A run of the real game, whose pickups are raised on their channels as the pickups themselves raise them.
class PickupBooking : public GameTest {
protected:
    PickupBooking() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nseed 5\ntap PlayButton\nwait-state Playing\nframes 30");
    }

    static RunSessionData& Session() { return AppManagers::CoreRunner().RunSessionData; }

    struct Booked {
        int Coins, Keys, Boxes;
        bool operator==(const Booked&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Booked& booked) {
            return out << booked.Coins << " coins, " << booked.Keys << " keys, " << booked.Boxes << " boxes";
        }
    };
    static Booked Now() {
        return {Session().Coins.Current.Value(), Session().AvailableKeysForUse,
                static_cast<int>(Session().LootboxQueue.UnopenedLootBoxes.size())};
    }
    static void PickUp() {
        Assets::Load<EventChannelInt>("CoinsCollected")->Raise(3);
        Assets::Load<EventChannel>("KeyPickedUp")->Raise();
        Assets::Load<EventChannel>("MysteryBoxPickedUp")->Raise();
        Assets::Load<EventChannel>("SuperMysteryBoxPickedUp")->Raise();
    }
};

TEST_F(PickupBooking, EachPickupIsBookedOnceAndStillAfterTheRunsGlueIsSwitchedOffAndOn) {
    Booked before = Now();
    PickUp();
    EXPECT_EQ(Now(), (Booked{before.Coins + 3, before.Keys + 1, before.Boxes + 2}));

    // The object of the run's glue goes off and on again, as a scene may switch it.
    SceneObject& glue = Scene::FindComponent<MissionRunEvents>()->Owner();
    glue.SetActive(false);
    Game->Frames(1);
    glue.SetActive(true);
    Game->Frames(1);
    before = Now();
    PickUp();
    EXPECT_EQ(Now(), (Booked{before.Coins + 3, before.Keys + 1, before.Boxes + 2})) << "Booked once, not lost";

    // A death is still heard: the run pauses and the revive is offered.
    SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Stumble()->Kill({});
    Play("wait-view ui_run_revive_view");
    EXPECT_TRUE(AppManagers::CoreRunner().IsRunPaused);
}

} // namespace
} // namespace VORN::Tarnox
