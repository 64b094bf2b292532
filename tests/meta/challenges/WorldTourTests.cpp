/*
 * Drives the world tour and its parts against the manager's live challenge data: the list view,
 * single cards, the travel block, the header and the coin meter. Some tests tap through the real
 * views with Play scripts; others build one widget from its shipped template and read its parts by
 * path. The challenge instances are shared, so a test edits one first and then makes a card, or
 * displays the challenge again, to see the new state drawn. AdvanceClock skips the waits that the
 * stages and the remembered scroll place depend on.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfo.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "meta/challenges/screens/CoinMeterWidget.h"
#include "meta/challenges/screens/StateVisualsMap.h"
#include "meta/challenges/screens/WorldTourCategoryWidget.h"
#include "meta/challenges/screens/WorldTourEventWidget.h"
#include "meta/challenges/screens/WorldTourSlice.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/events/achievements/AchievementsManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/economy/WalletModel.h"
#include "records/time/AppTime.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/widgets/VORNButton.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

// Starts at the main menu, from where the view tests tap onward and to which the popups return.
// The helpers work on live objects: Get hands out the manager's own instance, and Card makes a
// fresh widget at each call.
class WorldTour : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
    }

    static ChallengeManager& Manager() { return AppManagers::Challenges(); }
    static ChallengeInstanceData& Get(std::string_view id) {
        const auto instance = Manager().GetChallenge(id);
        EXPECT_TRUE(instance) << id;
        return *instance;
    }
    static DateTime Now() { return AppCore::Time().ClientLocalTime(); }
    // Writes the state straight into the tiers, so no reward goes through ClaimReward. A group
    // number limits it to one stage; the default -1 stands for the whole challenge.
    static void ClaimAll(ChallengeInstanceData& challenge, int group = -1) {
        for (const auto& tier : challenge.RewardTiers)
            if (tier->IsGroup(group))
                tier->State = RewardState::Claimed;
    }

    /// A card of the shipped template on that challenge; its openings count in `_opened`.
    Ref<WorldTourEventWidget> Card(std::string_view id) {
        const auto card = Instantiate(Assets::Load<WorldTourEventWidget>("world_tour_event_card"));
        card->Initialize(Manager().GetChallenge(id), [this] { ++_opened; });
        return card;
    }
    static Ref<Transform> Part(const Component& widget, std::string_view path) {
        const Ref<Transform> part = widget.GetTransform().Find(path);
        EXPECT_TRUE(part) << path;
        return part;
    }
    static bool Shown(const Component& widget, std::string_view path) {
        const Ref<Transform> part = Part(widget, path);
        // Asks for the whole chain of parents, so a part counts as hidden when only a block above
        // it is switched off. A missing part counts as hidden too, after Part has recorded the
        // failure.
        return part && part->Owner().ActiveInHierarchy();
    }
    static std::string Text(const Component& widget, std::string_view path) {
        const Ref<Transform> part = Part(widget, path);
        return part ? part->Owner().GetComponent<TextLabel>()->Text() : std::string();
    }
    static std::vector<std::string> CardIds(const WorldTourSlice& slice) {
        std::vector<std::string> ids;
        for (const auto& card : slice.EventWidgets())
            ids.push_back(card->Challenge()->ChallengeID);
        return ids;
    }

    int _opened = 0;
};

TEST_F(WorldTour, ListsTheHeldChallengesByCategoryAndKeepsItsPlaceForAMinute) {
    Play("tap WorldTourButton\nwait-view ui_world_tour_view\nexpect-text Daily\nexpect-text Cities");
    const auto slice = Scene::FindComponent<WorldTourSlice>();
    ASSERT_TRUE(slice);
    std::vector<std::string> labels;
    // Headers are read in display order. Two sections hold no challenge, yet they differ: the
    // season's is dropped, and the coming-soon one stays and shows its Empty part.
    for (const auto& header : slice->CategoryWidgets())
        labels.push_back(header->Setup()->Label);
    EXPECT_THAT(labels, ElementsAre("ui.challenge.category_daily", "ui.challenge.category_cities",
                                    "ui.challenge.category_comingSoon"))
        << "the season header holds no challenge, so it goes";
    EXPECT_TRUE(Shown(*slice->CategoryWidgets().back(), "Empty")) << "an empty section that shows says so";
    EXPECT_FALSE(Shown(*slice->CategoryWidgets().front(), "Empty"));
    EXPECT_THAT(CardIds(*slice),
                ElementsAre("dailyChallenge", "city_newyork", "city_bali", "city_bali_crew", "city_newyork_board"));
    EXPECT_FALSE(slice->HasOutOfSeasonNotice());

    const auto before = slice->EventWidgets().front();
    GameDataManager::Instance().OnGameDataProcessed.Raise();
    Play("frames 2");
    EXPECT_NE(slice->EventWidgets().front(), before) << "new data builds the list anew";
    EXPECT_EQ(slice->EventWidgets().size(), 5u);

    const auto list = Scene::FindComponent<ScrollListSnapping>();
    list->SetScrollPos(0.25f);
    Play("frames 30\ntap Back\nwait-view ui_main_menu_view");
    // Leaving the view stores the place in the model. Returning after 50 seconds restores 0.25;
    // after 61 seconds the place has lapsed and the list opens at 1, its top.
    EXPECT_NEAR(Manager().Model()->WorldTourLastScrollPos, 0.25f, 0.01f);
    Game->AdvanceClock(TimeSpan::FromSeconds(50));
    Play("frames 30\ntap WorldTourButton\nwait-view ui_world_tour_view\nframes 2");
    EXPECT_NEAR(Scene::FindComponent<ScrollListSnapping>()->GetNormalizedPos(), 0.25f, 0.01f);
    Play("back\nwait-view ui_main_menu_view");
    Game->AdvanceClock(TimeSpan::FromSeconds(61));
    Play("frames 30\ntap WorldTourButton\nwait-view ui_world_tour_view\nframes 2");
    EXPECT_NEAR(Scene::FindComponent<ScrollListSnapping>()->GetNormalizedPos(), 1, 0.01f) << "back at the top";
}

TEST_F(WorldTour, EachCardShowsTheStateOfItsChallenge) {
    const auto daily = Card("dailyChallenge");
    EXPECT_EQ(daily->State(), EventState::InProgress);
    EXPECT_FALSE(Shown(*daily, "Buttons/TravelWidget")) << "the everyday challenge is played from home";
    EXPECT_TRUE(Shown(*daily, "Buttons/ViewButton/Face/Single"));
    EXPECT_FALSE(Shown(*daily, "Buttons/ViewButton/Face/Multiple"));
    EXPECT_EQ(Text(*daily, "ProgressVisuals/Rewards/Regular/TierCount"), "1/3");
    EXPECT_EQ(Text(*daily, "Stats/Caption"), "High score");

    const auto bali = Card("city_bali");
    EXPECT_TRUE(Shown(*bali, "Buttons/TravelWidget/FreeTravelButton"));
    EXPECT_EQ(Text(*bali, "Buttons/TravelWidget/FreeTravelButton/Face/Label"), "Stage 1/3");
    EXPECT_EQ(Text(*bali, "Stats/Caption"), "Total score");

    // The requirement is put on the shared instance, so the card made earlier is left aside and a
    // second one is made to read it.
    Get("city_bali").Requirements->Access = JsonApi::Deserialize<RequirementsCollection>(
        R"({"data": [{"type": "BaseMultiplier", "operator": "GreaterEqual", "value": "5"}]})");
    const auto locked = Card("city_bali");
    EXPECT_EQ(locked->State(), EventState::Locked);
    EXPECT_EQ(Text(*locked, "LockedVisuals/Info/UnlockValue"), "5") << "the multiplier alone";
    EXPECT_FALSE(Shown(*locked, "Buttons"));
    EXPECT_TRUE(Shown(*locked, "LockedVisuals/LockedButtons/MissionsButton"));

    ChallengeInstanceData& dailyData = Get("dailyChallenge");
    ASSERT_TRUE(dailyData.EliteChallenge);
    dailyData.EliteChallenge->Unlocked = true;
    const auto elite = Card("dailyChallenge");
    EXPECT_EQ(elite->State(), EventState::Elite);
    EXPECT_TRUE(Shown(*elite, "Buttons/JoinButton"));
    EXPECT_FALSE(Shown(*elite, "Buttons/ViewButton"));
    EXPECT_FALSE(Shown(*elite, "Buttons/ClaimButton"));
    dailyData.EliteChallenge->Unlocked = false;

    // The daily challenge is finished in two parts: with its own tiers claimed it stays in
    // progress until those of RelatedChallenge, the coin meter, are claimed as well.
    ClaimAll(dailyData);
    EXPECT_EQ(Card("dailyChallenge")->State(), EventState::InProgress) << "its coin meter is not claimed yet";
    ClaimAll(Get(dailyData.RelatedChallenge));
    EXPECT_EQ(Card("dailyChallenge")->State(), EventState::Completed);
}

TEST_F(WorldTour, AClaimedStageWaitsGatedForItsHourThenOpensByItself) {
    ChallengeInstanceData& bali = Get("city_bali");
    ASSERT_TRUE(bali.IsStagedChallenge());
    bali.StartDate = Now().AddHours(-22); // The second stage opens 24 h after the start: in two hours.
    ClaimAll(bali, 0);
    const auto card = Card("city_bali");
    EXPECT_EQ(card->State(), EventState::Gated);
    EXPECT_EQ(Text(*card, "GatedVisuals/GatedText"), "Stage 2/3 in");
    EXPECT_TRUE(Shown(*card, "GatedVisuals/GatedTime"));
    EXPECT_FALSE(Shown(*card, "Buttons/TravelWidget")) << "a waiting stage hides the travel block";

    // 121 minutes is one more than the two hours left. No new card and no raised event follow: the
    // card itself has to notice, and it also moves LastSeenGroupId on to 1.
    Game->AdvanceClock(TimeSpan::FromMinutes(121));
    Play("frames 10");
    EXPECT_EQ(card->State(), EventState::InProgress);
    EXPECT_EQ(bali.LastSeenGroupId, 1);

    // Already open when the card is made: it moves on without ever drawing the wait.
    bali.StartDate = Now().AddHours(-49);
    // At 49 hours after the start the third stage is open too, so claiming the second leads to
    // LastSeenGroupId 2 while the card is being made.
    ClaimAll(bali, 1);
    EXPECT_EQ(Card("city_bali")->State(), EventState::InProgress);
    EXPECT_EQ(bali.LastSeenGroupId, 2);

    // The last stage cannot move on: the card stays gated, where it used to ask for ever.
    for (const auto& tier : bali.RewardTiers)
        tier->State = tier->GroupId == 2 ? RewardState::Claimed : RewardState::Locked;
    // Group 2 is the last, so there is no next stage to open, and Gated is the resting state here.
    EXPECT_EQ(Card("city_bali")->State(), EventState::Gated);
}

TEST_F(WorldTour, TheTravelBlockBuysEntryOnceRefundsAFailedLoadAndTakesThePlayerToTheCity) {
    Get("city_newyork").ParticipationCost =
        JsonApi::Deserialize<ParticipationCost>(R"({"duration": 2, "cost": {"currencyType": "Keys", "value": 5}})");
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 4);
    const auto poor = Card("city_newyork");
    EXPECT_TRUE(Shown(*poor, "Buttons/TravelWidget/PurchaseButton"));
    EXPECT_FALSE(Part(*poor, "Buttons/TravelWidget/PurchaseButton")->Owner().GetComponent<VORNButton>()->Enabled());

    Profile().Wallet->SetCurrency(CurrencyType::Keys, 7);
    const auto card = Card("city_newyork");
    const auto travel = Part(*card, "Buttons/TravelWidget")->Owner().GetComponent<ChallengeTravelWidget>();
    ASSERT_EQ(travel->State(), AccessState::PurchaseAccessAvailable);
    EXPECT_TRUE(Part(*card, "Buttons/TravelWidget/PurchaseButton")->Owner().GetComponent<VORNButton>()->Enabled())
        << "mended: an affordable entry can be bought";
    // Acts as a double tap. The first call takes 5 of the 7 keys and starts the travel; the second
    // finds it started and takes nothing, so 2 keys are left.
    travel->HandleTryPurchaseAccess();
    travel->HandleTryPurchaseAccess();
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 2);
    EXPECT_EQ(travel->State(), AccessState::TravelStarted);
    EXPECT_THAT(Text(*card, "Buttons/TravelWidget/TravelButton/Duration"), testing::StartsWith("2h"));

    // The failed load gives the 5 keys back, 2 + 5 = 7, and tells the player in a dialog that must
    // be closed before the next part.
    travel->HandleLoadCityFailure();
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Keys), 7) << "refunded";
    Play("wait-view ui_dialog_window_popup_view\nexpect-text Download failed\nback\nwait-view ui_main_menu_view");

    const auto bali = Card("city_bali");
    Part(*bali, "Buttons/TravelWidget")->Owner().GetComponent<ChallengeTravelWidget>()->HandleTryToTravel();
    DestroyImmediate(&bali->Owner()); // the world tour closes while the city loads
    Play("wait-view ui_city_loading_view\nwait-view ui_main_menu_city_view 20");
    ASSERT_TRUE(Manager().GetCurrentChallenge()) << "mended: the answer outlives the card";
    EXPECT_EQ(Manager().GetCurrentChallenge()->ChallengeID, "city_bali");
}

TEST_F(WorldTour, AChallengeThatAsksForACharacterPicksTheCrewBeforeTheTravel) {
    ChallengeInstanceData& bali = Get("city_bali");
    bali.Requirements->Participation = JsonApi::Deserialize<RequirementsCollection>(
        R"({"data": [{"type": "SelectedCharacter", "value": "riff", "meta": {"items": [{"id": "riff"}]}}]})");
    // The requirement is assigned after the game's data has been loaded, so Populate is called by
    // hand, before the card and its travel block are built on it.
    bali.Requirements->Populate();
    const auto card = Card("city_bali");
    Part(*card, "Buttons/TravelWidget")->Owner().GetComponent<ChallengeTravelWidget>()->HandleTryToTravel();
    Play("wait-view ui_select_crew_popup_view");
    EXPECT_FALSE(Manager().GetCurrentChallenge()) << "nothing travels before the crew is confirmed";
}

TEST_F(WorldTour, OnlyAClaimInTheDailyChallengeCountsForTheMissionsAndAchievements) {
    const auto claims = [] {
        return AppManagers::Achievements().GetAchievement(AchievementData::DailyChallengeClaim)->Progress;
    };
    const int before = claims();
    const auto city = Manager().GetChallenge("city_newyork");
    ASSERT_TRUE(city);
    // The city's claim comes first and must leave the count where it was; then the daily claim
    // accounts for the whole rise of one.
    Manager().ClaimReward(city, *city->RewardTiers[0], 0, false, -1);
    EXPECT_EQ(claims(), before);
    const auto daily = Manager().GetChallenge("dailyChallenge");
    ASSERT_TRUE(daily);
    Manager().ClaimReward(daily, *daily->RewardTiers[0], 0, false, -1);
    EXPECT_EQ(claims(), before + 1);
}

TEST_F(WorldTour, UpdatesNeverBindAButtonTwice) {
    const auto card = Card("city_bali");
    Manager().OnChallengeUpdated.Raise("city_bali", RewardState::Locked);
    Manager().OnChallengeUpdated.Raise("city_bali", RewardState::Locked);
    Manager().OnUpdateChallengeNotifications.Raise();
    // Three updates have gone by since the card was made. If any of them had bound the button
    // again, this one click would run the callback more than once and _opened would exceed 1.
    Part(*card, "Buttons/ViewButton")->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    EXPECT_EQ(_opened, 1);
    EXPECT_TRUE(card->IsChallengeOpened());
    ASSERT_TRUE(card->LastStateInfo());
    EXPECT_EQ(card->LastStateInfo()->ChallengeID, "city_bali");
    card->ChallengeOpened(false);
    EXPECT_FALSE(card->IsChallengeOpened());
}

TEST_F(WorldTour, TheHeaderNamesTheChallengeItsCityAndScoreAndExplainsItOncePerStart) {
    const auto header = Instantiate(Assets::Load<ChallengeHeaderWidget>("challenge_header"));
    header->Initialize(Manager().GetChallenge("dailyChallenge"));
    header->UpdateVisuals(true);
    EXPECT_EQ(header->GetLocalizedHeadline(), "Daily Challenge");
    EXPECT_EQ(Text(*header, "Headline/Subtitle"), "New York")
        << "the featured city, else the built-in one, as the daily one plays anywhere";
    EXPECT_EQ(Text(*header, "Score/Caption"), "High score");
    EXPECT_TRUE(Shown(*header, "Timer"));
    Play("frames 10");
    EXPECT_FALSE(Game->IsViewReady("ui_info_popup_view")) << "the everyday challenge needs no explaining";

    ChallengeInstanceData& bali = Get("city_bali");
    bali.CurrentScore = 1'234;
    header->Initialize(Manager().GetChallenge("city_bali"));
    header->UpdateVisuals(true);
    EXPECT_EQ(Text(*header, "Score/Caption"), "Total score");
    EXPECT_EQ(Text(*header, "Score/Number"), "1,234");
    Play("wait-view ui_info_popup_view\nexpect-text How to play\nback\nwait-view ui_main_menu_view\nframes 30");
    // Bali was explained a moment ago, so a second Initialize in the same start must stay quiet.
    header->Initialize(Manager().GetChallenge("city_bali"));
    Play("frames 30");
    EXPECT_FALSE(Game->IsViewReady("ui_info_popup_view")) << "once for this start";

    // Passing false takes the headline and score away but leaves the picture. The later call with
    // true brings the header back, so that the missing timer is due to the expiry alone.
    header->UpdateVisuals(false);
    EXPECT_FALSE(Shown(*header, "Headline"));
    EXPECT_FALSE(Shown(*header, "Score"));
    EXPECT_TRUE(Shown(*header, "PictureFrame/Picture"));
    bali.ForceExpire(Now());
    header->UpdateVisuals(true);
    EXPECT_FALSE(Shown(*header, "Timer")) << "an ended challenge has no time left to show";
}

TEST_F(WorldTour, TheCoinMeterShowsAStageAtATimeAndTheClaimOfItsLastBoxSlidesOn) {
    ChallengeInstanceData& meter = Get("dailyCoinMeter");
    // Groups count from 0, so a highest id of 2 means three stages, shown as 1/3 to 3/3.
    ASSERT_EQ(meter.GetHighestGroupId(), 2);
    const auto widget = Instantiate(Assets::Load<CoinMeterWidget>("coin_meter"));
    Play("frames 2");
    // Asked for at each use, because another bar may be the shown one after a slide or a new
    // display.
    const auto bar = [&] { return widget->ShownBar(); };
    // Gives the box's offset from the middle of the bar, so the bar runs from -0.5 to +0.5 of its
    // width. A box at 100 in a stage of 300 sits at 100/300 - 0.5, about -0.17 of the width; the
    // stage's last box sits at +0.5.
    const auto boxX = [&](int index) {
        return dynamic_cast<RectTransform&>(bar()->GetRewardWidget(index)->GetTransform()).AnchoredPosition().x;
    };

    widget->DisplayChallenge(Manager().GetChallenge("dailyCoinMeter"), nullptr, nullptr, false);
    EXPECT_EQ(Text(*widget, "Stages/Count"), "1/3");
    EXPECT_TRUE(Shown(*widget, "Stages/UpButton"));
    EXPECT_FALSE(Shown(*widget, "Stages/DownButton"));
    const float width = bar()->MainTransform->Size().x;
    ASSERT_GT(width, 0);
    EXPECT_NEAR(boxX(0), width * (100.0f / 300 - 0.5f), 0.5f) << "the first stage runs from 0 to its last box";
    EXPECT_NEAR(boxX(2), width * 0.5f, 0.5f);
    EXPECT_TRUE(bar()->GetRewardWidget(2)->IsLastReward());

    // LastSeenGroupId picks the stage that is opened. The second runs from 300 to 1000, so its
    // first box at 500 sits at (500 - 300) / 700 - 0.5, about -0.21 of the width.
    meter.CurrentScore = 600;
    meter.LastSeenGroupId = 1;
    widget->DisplayChallenge(Manager().GetChallenge("dailyCoinMeter"), nullptr, nullptr, false);
    EXPECT_EQ(Text(*widget, "Stages/Count"), "2/3");
    EXPECT_TRUE(Shown(*widget, "Stages/UpButton"));
    EXPECT_TRUE(Shown(*widget, "Stages/DownButton"));
    EXPECT_NEAR(boxX(0), width * (200.0f / 700 - 0.5f), 0.5f) << "the second stage starts where the first ended";
    EXPECT_EQ(meter.LastSeenScore, 600) << "the bar has shown the score";

    // Two quick taps: the second waits for the first slide's end.
    widget->MoveUp();
    // CurrentStage names the target of a slide at once: MoveUp has made it 2, and MoveDown is held
    // back until that slide ends. The first wait lets the second slide start, which gives 1; the
    // next wait lets it finish.
    widget->MoveDown();
    EXPECT_TRUE(widget->IsAnimating());
    EXPECT_EQ(widget->CurrentStage(), 2);
    Play("wait 1");
    EXPECT_EQ(widget->CurrentStage(), 1);
    Play("wait 1");
    EXPECT_FALSE(widget->IsAnimating());

    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    meter.CurrentScore = 1'000;
    // Three boxes make a stage, so tiers 3 to 5 are those of the second. The click handler counts
    // inside the shown stage: 0 claims tier 3 and 1 claims tier 4, for 250 and 300 coins.
    for (int tier = 3; tier < 6; ++tier)
        meter.RewardTiers[tier]->State = RewardState::Unclaimed;
    widget->DisplayChallenge(Manager().GetChallenge("dailyCoinMeter"), nullptr, nullptr, false);
    widget->HandleClaimRewardClicked(0);
    widget->HandleClaimRewardClicked(1);
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 250 + 300);
    EXPECT_EQ(widget->CurrentStage(), 1) << "a box is left in the stage";
    // Claiming tier 5 leaves nothing in the stage, so the widget slides to stage 2 and records it
    // in LastSeenGroupId at once; the label is checked after a wait, when the slide is over.
    widget->HandleClaimRewardClicked(2);
    EXPECT_EQ(widget->CurrentStage(), 2) << "the stage's last box slides the next stage on";
    EXPECT_EQ(meter.LastSeenGroupId, 2);
    Play("wait 1");
    EXPECT_EQ(Text(*widget, "Stages/Count"), "3/3");
}

} // namespace
} // namespace VORN::Tarnox
