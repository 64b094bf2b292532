/*
 * Checks the screens around city challenges: the loading screen of a trip, the city's home, the
 * world tour and the banners. A trip is a TravelingStateInfo passed to the loading view, with the
 * target city, optionally its challenge, and callbacks for the outcome. Tests queue that
 * navigation themselves or tap through the tour, then compare the current city, challenge, view
 * and wallet with what they were before. The hoverboard and objective banners are created
 * directly, without a trip.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game_support/GameTest.h"
#include "meta/base/tooltips/TooltipTemplate.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/TravelingStateInfo.h"
#include "meta/challenges/city/ChallengeSuccessBanner.h"
#include "meta/challenges/city/HoverboardChallengeSuccessBanner.h"
#include "meta/menus/home/MainMenuSlice.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeSetEntry.h"
#include "records/challenges/ParticipationCost.h"
#include "records/challenges/RewardTierData.h"
#include "records/economy/WalletModel.h"
#include "runner/flow/hud/ChallengeObjectiveBanner.h"
#include "runner/flow/screens/ChallengeLoadingSlice.h"
#include "runner/flow/screens/MainMenuCitySlice.h"
#include "runner/world/themes/ThemeSystem.h"
#include "ui/UIManager.h"
#include "ui/navigation/ViewConfigIds.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

class CityScreens : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
    }
    static ChallengeManager& Manager() { return AppManagers::Challenges(); }
    static std::string TopView() { return UIManager::Navigation().CurrentViewId(); }
    static std::string City() { return ThemeSystem::Instance().CurrentCity(); }
    static size_t Tooltips() { return Scene::FindComponents<TooltipTemplate>().size(); }
};

TEST_F(CityScreens, ATripLandsInTheCitysHomeWithItsChallengeAndTheBackButtonTravelsHomeToTheTour) {
    const std::string home = ThemeSystem::Instance().GetFeaturedOrBuiltInCityID();
    // Takes whichever of the two cities is not the home, so that the trip always has to change the
    // theme.
    const std::string away = home == "bali" ? "newyork" : "bali";
    const auto challenge = Manager().GetChallenge("city_" + away);
    ASSERT_TRUE(challenge);
    const auto travel = New<TravelingStateInfo>();
    travel->TargetCityID = away;
    travel->TargetChallenge = challenge;
    // The sender makes the challenge current once the city has loaded; the lambda holds its own
    // copy of the reference, as it runs after later frames.
    travel->OnLoadCitySuccess = [challenge] { AppManagers::Challenges().SetCurrentChallenge(challenge); };
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView, travel);
    Game->WaitForView(ViewConfigIds::UiCityLoadingView);
    // A few frames let the loading view fill its texts while the trip is still under way.
    Play("frames 5");
    const auto loading = Scene::FindComponent<ChallengeLoadingSlice>();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->IsChangingCity());
    EXPECT_FALSE(loading->GetLocalizedHeader().empty()) << "the city's title";
    EXPECT_THAT(loading->GetLocalizedTravelingText(), testing::HasSubstr(away == "bali" ? "Bali" : "New York"));
    EXPECT_FALSE(loading->GetLocalizedTip().empty());
    EXPECT_EQ(City(), home) << "the load waits its minimum time";

    Play("wait-view ui_main_menu_city_view 20\nframes 10");
    EXPECT_EQ(City(), away);
    // Asserted before the ID is read, because no challenge may be current, as the end of this test
    // shows.
    ASSERT_TRUE(Manager().GetCurrentChallenge());
    EXPECT_EQ(Manager().GetCurrentChallenge()->ChallengeID, "city_" + away);
    const auto menu = Scene::FindComponent<MainMenuCitySlice>();
    ASSERT_TRUE(menu);
    // A second showing (back from settings, say) does not pile up banners.
    menu->PrepareShow();
    Play("frames 2");
    EXPECT_EQ(Scene::FindComponents<ChallengeSuccessBanner>().size(), 1u);
    EXPECT_EQ(Scene::FindComponent<ChallengeSuccessBanner>()->GetLocalizedTip(), "Run for points to climb the tiers!");

    // Calls the handler directly. The way home uses the same loading view, but ends in the world
    // tour and not in the main menu.
    menu->HandleBackButtonPressed();
    Game->WaitForView(ViewConfigIds::UiCityLoadingView);
    Play("frames 5");
    EXPECT_THAT(Scene::FindComponent<ChallengeLoadingSlice>()->GetLocalizedTravelingText(), testing::HasSubstr("home"))
        << "a return text of the challenge";
    Play("wait-view ui_world_tour_view 20");
    EXPECT_EQ(City(), home);
    EXPECT_FALSE(Manager().GetCurrentChallenge()) << "home again, no challenge is current";
}

TEST_F(CityScreens, TheHoverboardBannerPointsAPlayerWithoutBoardsToItsButtonAfterHalfASecond) {
    const auto home = Scene::FindComponent<MainMenuSlice>();
    ASSERT_TRUE(home);
    // A player with a board is the control case: the same waits must bring no tooltip.
    for (const int boards : {1, 0}) {
        AppManagers::Profiles().Current->Wallet->SetCurrency(CurrencyType::Hoverboards, boards);
        const auto banner =
            Instantiate(Assets::Load<HoverboardChallengeSuccessBanner>("challenge_success_banner_hoverboard").Get(),
                        &home->GetTransform());
        // Other tooltips may already be open, so the test looks at the increase and not at the
        // total.
        const size_t before = Tooltips();
        banner->SetData(nullptr);
        Play("wait 0.3");
        EXPECT_EQ(Tooltips(), before);
        // Brings the time since SetData to about 0.8 seconds, past the half second at which the
        // tooltip is due; the check before came at 0.3.
        Play("wait 0.5");
        EXPECT_EQ(Tooltips(), before + (boards == 0 ? 1 : 0)) << boards << " boards";
        Destroy(&banner->Owner());
    }
}

TEST_F(CityScreens, ALoadingScreenOpenedWithoutATripShowsAndLoadsNothing) {
    // No TravelingStateInfo is passed, so there is neither a target nor a callback. The screen
    // stays open, unlike for a trip whose target is empty, which reports failure and closes.
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiCityLoadingView);
    Game->WaitForView(ViewConfigIds::UiCityLoadingView);
    const std::string city = City();
    Play("wait 3");
    EXPECT_EQ(TopView(), ViewConfigIds::UiCityLoadingView);
    EXPECT_EQ(City(), city);
}

TEST_F(CityScreens, TheObjectiveBannerNamesThePointsStillToGetForTheNextTier) {
    const auto banner = SceneObject::Create("Banner")->AddComponent<ChallengeObjectiveBanner>();
    const auto challenge = New<ChallengeInstanceData>();
    challenge->ChallengeID = "no_such_challenge"; // no UI data: the default keys
    const auto tier = [](int score, RewardState state) {
        auto made = New<RewardTierData>();
        made->RequiredScore = score;
        made->State = state;
        return made;
    };
    struct Case {
        ChallengeSuccessBehaviour Behaviour;
        int64_t Score;
        std::vector<RewardState> States; ///< Of tiers at 500 and 1,000.
        std::string Text;                ///< Empty for no banner.
    };
    // With 700 points, Sum counts what is already earned and asks for 1,000 - 700 = 300, while
    // SingleRun asks for the full 1,000, as each run starts from nothing. In the last case 1,200
    // points are past both tiers, so no banner loads.
    for (const Case& c : std::vector<Case>{
             {ChallengeSuccessBehaviour::Sum, 700, {RewardState::Unclaimed, RewardState::Locked}, "Get 300 points!"},
             {ChallengeSuccessBehaviour::SingleRun,
              700,
              {RewardState::Unclaimed, RewardState::Locked},
              "Get 1,000 points!"},
             {ChallengeSuccessBehaviour::Sum, 1200, {RewardState::Unclaimed, RewardState::Claimed}, ""},
         }) {
        challenge->SuccessBehaviour = c.Behaviour;
        challenge->CurrentScore = c.Score;
        challenge->RewardTiers = {tier(500, c.States[0]), tier(1000, c.States[1])};
        banner->Initialize(challenge);
        EXPECT_EQ(banner->Loaded(), !c.Text.empty()) << c.Text;
        // The text is read only when the banner has loaded; the case without one has no label to
        // compare.
        if (banner->Loaded())
            EXPECT_EQ(banner->GetLabelText(*challenge, 1000), c.Text);
    }
    // A null challenge is accepted and unloads the banner as well.
    banner->Initialize(nullptr);
    EXPECT_FALSE(banner->Loaded());
    // The behaviour is still Sum from the last case, so 1,000 points towards a tier of 1,000 leave
    // 0.
    challenge->CurrentScore = 1000;
    EXPECT_EQ(ChallengeObjectiveBanner::GetTargetScore(*challenge, 1000), 0) << "past the tier names nothing below 0";
}

TEST_F(CityScreens, ATripToACityThatDoesNotExistGoesBackRefundsThePaidAccessOnceAndSaysSo) {
    const std::string home = City();
    const auto challenge = Manager().GetChallenge("city_newyork");
    // The manager's own entry is changed below, so the card in the world tour offers this price
    // and this target.
    ASSERT_TRUE(challenge);
    challenge->TargetCity = "berlin"; // as game data naming a city that this build lacks
    auto cost = New<ParticipationCost>();
    cost->Duration = 2;
    cost->Cost = New<Currency>(CurrencyType::Keys, 5);
    challenge->ParticipationCost = cost;
    // The balance tells the steps apart: 25 before, 20 after paying 5, and 25 again after one
    // refund.
    AppManagers::Profiles().Current->Wallet->SetCurrency(CurrencyType::Keys, 25);
    const auto keys = [] { return AppManagers::Profiles().Current->Wallet->GetCurrency(CurrencyType::Keys); };

    // The list is dragged first to bring the card into reach, and the frames after it let the
    // scrolling and then the purchase settle.
    Play("tap WorldTourButton\nwait-view ui_world_tour_view\nframes 30\ndrag List 0 100\nframes 60\n"
         "tap-card city_newyork PurchaseButton\nframes 120");
    EXPECT_EQ(keys(), 20) << "the access is bought";
    // The wait for the dialog covers the failed load, and the refund is checked while the dialog
    // is still open.
    Play("tap-card city_newyork TravelButton\nwait-view ui_city_loading_view\n"
         "wait-view ui_dialog_window_popup_view 20\nexpect-text Download failed\nframes 120");
    EXPECT_EQ(keys(), 25) << "refunded";
    EXPECT_EQ(City(), home) << "the world stays where it was";
    EXPECT_FALSE(Manager().GetCurrentChallenge());
    Play("back\nwait-view ui_world_tour_view\nframes 60");
    // Closing the dialog and returning to the tour must not pay again; a second refund would make
    // 30.
    EXPECT_EQ(keys(), 25) << "and only once";
    EXPECT_EQ(City(), home);
}

} // namespace
} // namespace VORN::Tarnox
