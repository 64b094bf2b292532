#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfos.h"
#include "meta/challenges/screens/ChallengeTab.h"
#include "meta/challenges/screens/ChallengeTierWidgets.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "meta/challenges/screens/ChallengeWidget.h"
#include "meta/menus/popups/PopupManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

class ChallengePopup : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("frames 60");
    }

    /// The daily challenge's popup after a run of `score`, its climb played out.
    Ref<ChallengeWidget> OpenDaily(int score) {
        Play("challenge-score dailyChallenge " + std::to_string(score) +
             "\nopen-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 240");
        return Scene::FindComponent<ChallengeWidget>();
    }

    static Shared<ChallengeInstanceData> Daily() { return AppManagers::Challenges().GetChallenge("dailyChallenge"); }
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }

    static Shared<ChallengeMetaPlayer> Rival(int64_t score) {
        auto rival = New<ChallengeMetaPlayer>();
        rival->uid = "rival" + std::to_string(score);
        rival->SetScore(score);
        return rival;
    }

    static bool Shown(const Transform& root, std::string_view path) {
        const Ref<Transform> found = root.Find(path);
        return found && found->Owner().ActiveInHierarchy();
    }
};

TEST_F(ChallengePopup, TiersSplitTheScoresIntoBandsAroundTheirRequirements) {
    using Bands = std::vector<std::pair<float, float>>;
    EXPECT_EQ(ChallengeWidget::ScoreBands({1'000, 3'000, 6'000}), (Bands{{0, 2'000}, {2'000, 4'500}, {4'500, 12'000}}));
    EXPECT_EQ(ChallengeWidget::ScoreBands({1'000, 1'000}), (Bands{{0, 1'000}, {1'000, 2'000}})) << "equal tiers";
    EXPECT_EQ(ChallengeWidget::ScoreBands({}), Bands{});
}

TEST_F(ChallengePopup, ARunOf3750FillsTwoTiersPutsTheMarkerThreeQuartersUpTheSecondAndEachClaimPaysOnce) {
    const auto widget = OpenDaily(3'750);
    ASSERT_TRUE(widget);
    const auto& tiers = widget->TierWidgets();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[2]->GetTransform().SiblingIndex(), 0) << "the highest tier on top";
    EXPECT_FLOAT_EQ(tiers[1]->ScoreMin, 2'000);
    EXPECT_FLOAT_EQ(tiers[1]->ScoreMax, 4'500);
    EXPECT_FLOAT_EQ(tiers[0]->FillShown(), 1);
    EXPECT_NEAR(tiers[1]->FillShown(), 0.75, 1e-3) << "the climb grew from the last seen score";
    EXPECT_FLOAT_EQ(tiers[2]->FillShown(), 0);
    ASSERT_TRUE(widget->MeIndicator());
    EXPECT_TRUE(widget->MeIndicator()->GetTransform().IsChildOf(&tiers[1]->GetTransform()))
        << "the marker ends its move on the tier whose band holds the score";
    EXPECT_EQ(Daily()->LastSeenScore, 3'750);

    const int keys = Keys();
    tiers[1]->ButtonClicked();
    EXPECT_EQ(Keys(), keys + 3);
    EXPECT_EQ(Daily()->RewardTiers[1]->State, RewardState::Claimed);
    tiers[1]->ButtonClicked();
    EXPECT_EQ(Keys(), keys + 3) << "a claimed tier pays nothing more";

    const int coins = Coins();
    tiers[0]->ButtonClicked();
    Game->WaitForView("ui_challenge_ad_reward_popup_view");
    Play("frames 20\ntap Claim\nwait 1");
    EXPECT_EQ(Coins(), coins + 500) << "claimed without the video";
    EXPECT_TRUE(Daily()->RewardTiers[0]->IsClaimed());
    EXPECT_EQ(Daily()->RewardTiers[2]->State, RewardState::Locked);

    const auto view = OpenDaily(2'000);
    EXPECT_EQ(Daily()->CurrentScore, 3'750) << "a lower run changes nothing";
    ASSERT_EQ(view->TierWidgets().size(), 3u);
    EXPECT_NEAR(view->TierWidgets()[1]->FillShown(), 0.75, 1e-3);
}

TEST_F(ChallengePopup, RivalsSitInTheBandsOfTheirScoresTheLastTierTakingTheRest) {
    const auto widget = OpenDaily(1'500);
    ASSERT_TRUE(widget);
    const auto group = New<ChallengeGroup>();
    auto me = Rival(1'500);
    me->IsMe = true;
    group->Players = {Rival(20'000), Rival(2'000), Rival(1'999), Rival(0), me, Rival(2'000)};
    widget->HandleChallengeGroupUpdated(group);
    Play("frames 3");
    const auto& tiers = widget->TierWidgets();
    ASSERT_EQ(tiers.size(), 3u);
    const auto scores = [](const DailyChallengeTierWidget& tier) {
        std::vector<int64_t> scores;
        for (const auto& marker : tier.PlayerIndicators())
            scores.push_back(marker->Player()->Score);
        return scores;
    };
    EXPECT_EQ(scores(*tiers[0]), (std::vector<int64_t>{1'999, 0}));
    EXPECT_EQ(scores(*tiers[1]), (std::vector<int64_t>{2'000, 2'000})) << "equal scores share a tier";
    EXPECT_EQ(scores(*tiers[2]), std::vector<int64_t>{20'000});

    group->Players = {me};
    widget->HandleChallengeGroupUpdated(group);
    Play("frames 3");
    for (const auto& tier : tiers)
        EXPECT_TRUE(tier->PlayerIndicators().empty()) << "alone in the group, the player sees no rivals";
}

TEST_F(ChallengePopup, TheInfoBlockNamesTheDailyOrTheCityAndItsNotes) {
    Play("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 10");
    Play("expect-text Daily Challenge\nexpect-text Coins you pick up also fill the coin meter.");
    Play("back\nframes 30\nopen-challenge city_newyork\nwait-view ui_generic_challenge_popup_view\nframes 10");
    Play("expect-text New York Challenge");
}

TEST_F(ChallengePopup, AnEndedChallengeOffersClaimAllWhichPaysOnceAndRebuildsIt) {
    const auto daily = Daily();
    AppManagers::Challenges().UpdateChallengeInstance(*daily, daily->ChallengeID, 3'750);
    daily->ForceExpire(DateTime::Now());
    Play("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 10");
    const auto tab = Scene::FindComponent<ChallengeTab>();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(Shown(tab->GetTransform(), "ClaimAll"));
    EXPECT_FALSE(Shown(tab->GetTransform(), "Running"));
    const int coins = Coins();
    const int keys = Keys();
    Play("tap ClaimAllButton\nwait 1");
    EXPECT_EQ(Keys(), keys + 3);
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_generic_challenge_popup_view") << "the popup closed";
    EXPECT_EQ(AppManagers::Challenges().GetClaimAllRewards(daily).size(), 0u) << "nothing is left to pay";
}

TEST_F(ChallengePopup, TheQueueAnnouncesAStartedCityChallengeWhoseViewLandsOnTheWorldTourWithItsPopupOnTop) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const auto due = challenges.GetNextChallengeToShow();
    ASSERT_TRUE(due) << "a city challenge started hours ago";
    EXPECT_FALSE(due->Default);
    ASSERT_TRUE(AppManagers::Popups().TryShowSpecific(PopupType::ChallengeStarted, PopupPlacement::Post));
    Game->WaitForView("ui_challenge_started_popup_view");
    Play("frames 20");
    EXPECT_EQ(Profile().UISeen->LastChallengePopupSeen, due->ChallengeID);
    Play(
        "expect-text A new challenge has begun!\ntap ViewButton\nwait-view ui_generic_challenge_popup_view\nframes 20");
    const auto tab = Scene::FindComponent<ChallengeTab>();
    ASSERT_TRUE(tab && tab->Challenge());
    EXPECT_EQ(tab->Challenge()->ChallengeID, due->ChallengeID);
    Play("back\nwait-view ui_world_tour_view");
    EXPECT_NE(challenges.GetNextChallengeToShow(), due) << "the next showing moves on to another challenge";
}

TEST_F(ChallengePopup, AChallengeLinkOpensTheWorldTourAndTheCompletedPopupOffersTravelAgain) {
    PopupManager& popups = AppManagers::Popups();
    popups.AddOrReplaceExternalPopupRequest("challenge_view", "city_bali");
    popups.ShowSpecific(PopupType::External_Request_GenericChallenge);
    Game->WaitForView("ui_world_tour_view");
    EXPECT_FALSE(popups.HasExternalPopupRequest("challenge_view")) << "the request is used up";

    auto state = New<ChallengePopupStateInfo>();
    state->ChallengeId = "city_bali";
    state->PreviousViewId = "ui_end_run_view";
    UIManager::Navigation().QueueNavigation("ui_challenge_completed_popup_view", state);
    Game->WaitForView("ui_challenge_completed_popup_view");
    Play("frames 20\nexpect-text You claimed every reward. Play the city again for the fun of it!");
    const auto travel = Scene::FindComponent<ChallengeTravelWidget>();
    ASSERT_TRUE(travel);
    EXPECT_TRUE(travel->Owner().ActiveInHierarchy());
}

} // namespace
} // namespace VORN::Tarnox
