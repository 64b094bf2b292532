/*
 * Drives the whole game from the main menu, grants it outfit tokens, a bundle and rewards it does
 * not know, and checks the screens that follow together with the wallet and the owned outfits.
 * Play scripts do the tapping and waiting, and the expectations between them read the state that
 * each script left. A script therefore has to wait for its view before a label on that view is
 * read. The bundle test also counts how often the end of the whole sequence is reported.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/screens/GetBoardSlice.h"
#include "meta/menus/rewards/GetSingleRewardSlice.h"
#include "meta/rewards/RewardViewSystem.h"
#include "records/economy/ProductData.h"
#include "records/economy/WalletModel.h"

namespace VORN::Tarnox {
namespace {

class CrewRewards : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
    }

    // Looks only below the component of type T, so equal label names on other screens do not mix
    // in. Labels that are hidden are passed over, and "" means that no shown label has the name.
    // The screen must be open, since the found component is used without a check.
    template <class T>
    static std::string Shown(std::string_view name) {
        for (const Ref<TextLabel>& label : Scene::FindComponent<T>()->template GetComponentsInChildren<TextLabel>())
            if (label->Owner().Name() == name && label->Owner().ActiveInHierarchy())
                return std::string(label->Text());
        return "";
    }
};

// The next outfit that UFOs pay for costs 20.
TEST_F(CrewRewards, TokensCountTowardsTheirCharacterAndOnceEnoughTheTapBuysItAndShowsIt) {
    // 7 held and 5 granted make 12 of 20, and the subtitle names the 8 that are left.
    Profile().Wallet->SetCurrency(CurrencyType::UFO, 7);
    Play("grant Currency UFO 5\nwait-view ui_get_single_reward_view\nwait 1.5");
    EXPECT_EQ(Shown<GetSingleRewardSlice>("Progress"), "12/20");
    EXPECT_THAT(Shown<GetSingleRewardSlice>("Subtitle"), testing::HasSubstr("8"));
    Play("tap OkButton\nwait-view ui_main_menu_view");
    EXPECT_FALSE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID("brisk.astro")));

    // 12 and 8 reach the price exactly, so this time the tap leads to the character's screen
    // instead of the menu, and paying 20 leaves 0.
    Play("grant Currency UFO 8\nwait-view ui_get_single_reward_view\nwait 1.5");
    EXPECT_EQ(Shown<GetSingleRewardSlice>("Progress"), "20/20");
    Play("tap OkButton\nwait-view ui_get_character_view\nwait 0.5");
    EXPECT_TRUE(AppManagers::Characters().IsOwned(CharacterOutfitIdentifier::FromID("brisk.astro")));
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::UFO), 0);
    Play("wait 1\ntap Continue\nwait-view ui_main_menu_view");
}

TEST_F(CrewRewards, ABundleShowsAScreenForEachItemAndEndsOnceAfterTheThird) {
    ProductData bundle;
    bundle.ProductType = ProductType::Bundle;
    bundle.Items = {New<RewardItemData>(RewardType::Character, "nimble"),
                    New<RewardItemData>(RewardType::Hoverboard, "manta.glider"),
                    New<RewardItemData>(RewardType::Currency, "Keys", 3)};
    const auto views = SystemProvider::Instance()->GetSystem<RewardViewSystem>();
    int ends = 0;
    // Added before the bundle is shown, so that the handler is in place when the sequence starts.
    views->OnLastRewardShown.Add(this, [&] { ++ends; });
    views->ShowRewardViewForProduct(bundle, RewardPlacement::Store, {}, RewardOrigin::Shop);
    Play("wait-view ui_get_character_view\nwait 1.2\ntap Continue\nwait-view ui_get_board_view\nwait 1.2");
    EXPECT_EQ(Shown<GetBoardSlice>("ItemName"), "Glider"); // A board with an upgrade names its power.
    Ref<Transform> turn;
    for (const Ref<Transform>& child : Scene::FindComponent<GetBoardSlice>()->GetComponentsInChildren<Transform>())
        if (child->Owner().Name() == "Turn")
            turn = child;
    ASSERT_TRUE(turn);
    const Vec3 before = turn->EulerAngles();
    Play("wait 1");
    EXPECT_NE(turn->EulerAngles(), before); // The next angle, a second later.
    Play("tap Continue\nwait-view ui_get_single_reward_view");
    // The third screen is up but still open: the end counts only once it has been closed.
    EXPECT_EQ(ends, 0);
    Play("wait 1.5\ntap OkButton\nwait-view ui_main_menu_view");
    EXPECT_EQ(ends, 1);
}

TEST_F(CrewRewards, AnUnknownCharacterOrBoardShowsNothingAndTheTapStillCloses) {
    // The tap after 0.5 s comes too early, which the unchanged view ten frames later shows; the
    // one a second later closes the screen.
    Play("grant Character nobody 1\nwait-view ui_get_character_view\nwait 0.5\ntap Continue\nframes 10\nexpect view = "
         "ui_get_character_view\nwait 1\ntap Continue\nwait-view ui_main_menu_view");
    Play("grant Hoverboard noboard.none 1\nwait-view ui_get_board_view\nwait 1.2\ntap Continue\nwait-view "
         "ui_main_menu_view");
}

} // namespace
} // namespace VORN::Tarnox
