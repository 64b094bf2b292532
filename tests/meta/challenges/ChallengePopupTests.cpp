/*
 * Drives the challenge popup in a running game and checks its tiers, rivals, rewards, elite
 * section and the popups that lead to it. Scores reach a challenge through a play script or
 * straight through the challenge manager, the popup is then opened by script, and the checks read
 * the live widgets, the challenge instance and the profile's wallet. Those three share state, so a
 * payment is measured as the difference from a balance read just before the click. Frames or
 * seconds must pass between an action and its check, because views, climbs and markers settle over
 * time. A challenge that has to appear as ended is expired before its popup opens.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannel.h"
#include "foundation/signals/EventChannelUserWarning.h"
#include "foundation/signals/UserWarning.h"
#include "game_support/GameTest.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengePopupStateInfo.h"
#include "meta/challenges/screens/ChallengeTab.h"
#include "meta/challenges/screens/ChallengeTravelWidget.h"
#include "meta/challenges/screens/ChallengeWidget.h"
#include "meta/challenges/screens/DailyChallengeTierWidget.h"
#include "meta/challenges/screens/EliteChallengeExpander.h"
#include "meta/challenges/screens/EliteChallengeHeaderWidget.h"
#include "meta/challenges/screens/EliteChallengeJoinReminder.h"
#include "meta/challenges/screens/EliteChallengeOverWidget.h"
#include "meta/challenges/screens/EliteChallengeTierClaimWidget.h"
#include "meta/challenges/widgets/ChallengeHeaderScoreWidget.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeGroup.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/WalletModel.h"
#include "records/menus/UISeenModel.h"
#include "ui/UIManager.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {
namespace {

// GoogleTest builds a fresh fixture for each test and runs SetUp before its body, so every test
// below begins after start-up has finished and 60 more frames have played.
class ChallengePopup : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("frames 60");
    }

    /// The daily challenge's popup after a run of `score`, its climb played out.
    Ref<ChallengeWidget> OpenDaily(int score) {
        // The order matters: the score is in place before the popup opens, the script waits for
        // the view, and 240 frames then let the climb finish. Reading the fills sooner could catch
        // them halfway. The result may be empty, which is why callers assert on it before using
        // it.
        Play("challenge-score dailyChallenge " + std::to_string(score) +
             "\nopen-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 240");
        return Scene::FindComponent<ChallengeWidget>();
    }

    // Looks the instance up again on each call, so a check made after a claim or a join reads the
    // manager's current answer.
    static Shared<ChallengeInstanceData> Daily() { return AppManagers::Challenges().GetChallenge("dailyChallenge"); }
    // Reads the balance at the moment of the call. Tests store it before a claim and compare
    // against it plus the reward, so they don't depend on what the profile starts with.
    static int Coins() { return Profile().Wallet->GetCurrency(CurrencyType::Coins); }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }

    // Builds a group member who isn't the player, since IsMe is left alone. The uid comes from the
    // score, so two rivals with 2,000 points are separate objects that share the uid "rival2000".
    static Shared<ChallengeMetaPlayer> Rival(int64_t score) {
        auto rival = New<ChallengeMetaPlayer>();
        rival->uid = "rival" + std::to_string(score);
        rival->SetScore(score);
        return rival;
    }

    // True only if the path exists under the root and the object is active together with its
    // parents. A path that isn't found counts as hidden, so a false result doesn't tell an absent
    // object from an inactive one.
    static bool Shown(const Transform& root, std::string_view path) {
        const Ref<Transform> found = root.Find(path);
        return found && found->Owner().ActiveInHierarchy();
    }
};

TEST_F(ChallengePopup, TiersSplitTheScoresIntoBandsAroundTheirRequirements) {
    using Bands = std::vector<std::pair<float, float>>;
    // Neighbouring bands meet halfway between two requirements: (1,000 + 3,000) / 2 = 2,000 and
    // (3,000 + 6,000) / 2 = 4,500. The first band starts at 0 and the last ends at twice its own
    // requirement, 2 × 6,000 = 12,000.
    EXPECT_EQ(ChallengeWidget::ScoreBands({1'000, 3'000, 6'000}), (Bands{{0, 2'000}, {2'000, 4'500}, {4'500, 12'000}}));
    // The midpoint of two equal requirements is the requirement itself, so the bands still meet at
    // 1,000 and neither is empty. The last one again ends at double, 2,000.
    EXPECT_EQ(ChallengeWidget::ScoreBands({1'000, 1'000}), (Bands{{0, 1'000}, {1'000, 2'000}})) << "equal tiers";
    // No tiers give no bands, rather than a single band that starts at 0.
    EXPECT_EQ(ChallengeWidget::ScoreBands({}), Bands{});
}

TEST_F(ChallengePopup, ARunOf3750FillsTwoTiersPutsTheMarkerThreeQuartersUpTheSecondAndEachClaimPaysOnce) {
    const auto widget = OpenDaily(3'750);
    ASSERT_TRUE(widget);
    const auto& tiers = widget->TierWidgets();
    ASSERT_EQ(tiers.size(), 3u);
    // Tiers are indexed from the lowest requirement up, while the list shows the highest first, so
    // a larger tier index means a smaller sibling index.
    EXPECT_LT(tiers[2]->GetTransform().SiblingIndex(), tiers[1]->GetTransform().SiblingIndex())
        << "the highest tier on top";
    EXPECT_LT(tiers[1]->GetTransform().SiblingIndex(), tiers[0]->GetTransform().SiblingIndex());
    EXPECT_FLOAT_EQ(tiers[1]->ScoreMin, 2'000);
    EXPECT_FLOAT_EQ(tiers[1]->ScoreMax, 4'500);
    EXPECT_FLOAT_EQ(tiers[0]->FillShown(), 1);
    // A straight line across the band from 2,000 to 4,500 would give 0.7 for 3,750. The expected
    // 0.75 fits a fill that is half full at the requirement of 3,000 and covers the rest of the
    // band in the other half: 0.5 + 0.5 × 750 / 1,500.
    EXPECT_NEAR(tiers[1]->FillShown(), 0.75, 1e-3) << "the climb grew from the last seen score";
    EXPECT_FLOAT_EQ(tiers[2]->FillShown(), 0);
    ASSERT_TRUE(widget->MeIndicator());
    EXPECT_TRUE(widget->MeIndicator()->GetTransform().IsChildOf(&tiers[1]->GetTransform()))
        << "the marker ends its move on the tier whose band holds the score";
    // Once the climb has been shown, the last seen score has caught up with the current one.
    EXPECT_EQ(Daily()->LastSeenScore, 3'750);

    const int keys = Keys();
    tiers[1]->ButtonClicked();
    EXPECT_EQ(Keys(), keys + 3);
    EXPECT_EQ(Daily()->RewardTiers[1]->State, RewardState::Claimed);
    // The second click goes to the same widget after its tier is already Claimed, which checks
    // that the state stops a repeat payment and not merely that the button has gone.
    tiers[1]->ButtonClicked();
    EXPECT_EQ(Keys(), keys + 3) << "a claimed tier pays nothing more";

    const int coins = Coins();
    // Unlike the key tier, which pays on the click, this one first opens a popup with an offer.
    // The 500 coins arrive only after Claim is tapped there.
    tiers[0]->ButtonClicked();
    Game->WaitForView("ui_challenge_ad_reward_popup_view");
    Play("frames 20\ntap Claim\nwait 1");
    EXPECT_EQ(Coins(), coins + 500) << "claimed without the video";
    EXPECT_TRUE(Daily()->RewardTiers[0]->IsClaimed());
    EXPECT_EQ(Daily()->RewardTiers[2]->State, RewardState::Locked);

    // Opens the popup again after a run of 2,000. The challenge keeps its best score, so the fill
    // stays at 0.75 instead of falling to the start of the second band.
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
    // The scores test the edges of the bands. 1,999 and 2,000 fall on either side of the first
    // border, so a band includes its lower end and excludes its upper one. 20,000 lies beyond the
    // last band's end of 12,000 and still goes to the last tier. The player's own 1,500 must not
    // appear among the rivals of the first tier.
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

    // Updating with a group that holds only the player must also remove the markers left by the
    // previous group.
    group->Players = {me};
    widget->HandleChallengeGroupUpdated(group);
    Play("frames 3");
    for (const auto& tier : tiers)
        EXPECT_TRUE(tier->PlayerIndicators().empty()) << "alone in the group, the player sees no rivals";
}

TEST_F(ChallengePopup, TheInfoBlockNamesTheDailyOrTheCityAndItsNotes) {
    Play("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 10");
    Play("expect-text Daily Challenge\nexpect-text Coins you pick up also fill the coin meter.");
    // The daily popup is closed first because both challenges use the same view id; otherwise the
    // wait could be met by the view already open.
    Play("back\nframes 30\nopen-challenge city_newyork\nwait-view ui_generic_challenge_popup_view\nframes 10");
    Play("expect-text New York Challenge");
}

TEST_F(ChallengePopup, AnEndedChallengeOffersClaimAllWhichPaysOnceAndRebuildsIt) {
    const auto daily = Daily();
    // 3,750 reaches the first two tiers and nothing is claimed before the expiry, so claiming all
    // owes 500 coins and 3 keys.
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

// A box has no sprite to fly: claimed with the rest, every reward is shown on its screen, the box last to be opened.
TEST_F(ChallengePopup, ClaimAllWithABoxShowsEachRewardOnItsScreen) {
    const auto daily = Daily();
    // 6,500 passes the third requirement of 6,000, which adds the box to the coins and keys.
    AppManagers::Challenges().UpdateChallengeInstance(*daily, daily->ChallengeID, 6'500);
    daily->ForceExpire(DateTime::Now());
    Play("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 10");
    // Coins and keys are shown one after the other in the same view, so the view is checked again
    // after the first OK to prove that a second reward followed. Only the second OK leads on to
    // the box.
    Play("tap ClaimAllButton\nwait-view ui_get_single_reward_view\nwait 1.5\nexpect-text Coins ×500\ntap OkButton\n"
         "wait 1\nexpect view = ui_get_single_reward_view\nwait 1.5\ntap OkButton\nwait-view ui_open_lootbox_view");
    EXPECT_TRUE(AppManagers::Challenges().GetClaimAllRewards(daily).empty()) << "nothing is left to pay";
}

TEST_F(ChallengePopup, TheQueueAnnouncesAStartedCityChallengeWhoseViewLandsOnTheWorldTourWithItsPopupOnTop) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const auto due = challenges.GetNextChallengeToShow();
    ASSERT_TRUE(due) << "a city challenge started hours ago";
    EXPECT_FALSE(due->Default);
    ASSERT_TRUE(AppManagers::Popups().TryShowSpecific(PopupType::ChallengeStarted, PopupPlacement::Post));
    Game->WaitForView("ui_challenge_started_popup_view");
    Play("frames 20");
    // Showing the popup records the challenge as seen, before any button is tapped. The last check
    // of this test relies on that to get a different answer from the same query.
    EXPECT_EQ(Profile().UISeen->LastChallengePopupSeen, due->ChallengeID);
    Play("expect-text A new challenge has begun!\ntap ViewButton\nframes 60");
    const auto tab = Scene::FindComponent<ChallengeTab>();
    ASSERT_TRUE(tab && tab->Challenge());
    EXPECT_EQ(tab->Challenge()->ChallengeID, due->ChallengeID);
    // The header explains a challenge by itself on its first opening; back closes that, then the popup.
    for (int backs = 0; backs < 3 && UIManager::Navigation().CurrentViewId() != "ui_world_tour_view"; ++backs)
        Play("back\nframes 30");
    // The number of backs is limited to three, so a view that never returns to the world tour
    // fails here instead of looping forever.
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), "ui_world_tour_view");
    EXPECT_NE(challenges.GetNextChallengeToShow(), due) << "the next showing moves on to another challenge";
}

TEST_F(ChallengePopup, AChallengeLinkOpensTheWorldTourAndTheCompletedPopupOffersTravelAgain) {
    PopupManager& popups = AppManagers::Popups();
    // The request carries the challenge id as its value and has to be registered before
    // ShowSpecific, which consumes it.
    popups.AddOrReplaceExternalPopupRequest("challenge_view", "city_bali");
    popups.ShowSpecific(PopupType::External_Request_GenericChallenge);
    Game->WaitForView("ui_world_tour_view");
    EXPECT_FALSE(popups.HasExternalPopupRequest("challenge_view")) << "the request is used up";

    // The completed popup is opened directly with a hand-made state, so no city run has to be
    // played to reach it.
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

TEST_F(ChallengePopup, TheEliteSectionOpensAtItsScoreAndJoiningOfflineOnlyWarns) {
    // 3,750 is below the 6,000 needed for the elite section, and the 6,500 used further down is
    // above it, so both sides of the condition are covered.
    auto widget = OpenDaily(3'750);
    ASSERT_TRUE(widget->EliteHeader());
    EXPECT_TRUE(Shown(widget->EliteHeader()->GetTransform(), "Ineligible"));
    EXPECT_EQ(widget->EliteHeader()->GetIneligibleText(), "Score 6,000 to open the Elite Challenge.");
    EXPECT_EQ(widget->EliteHeader()->GetTransform().SiblingIndex(), 0) << "the elite section tops the list";

    Play("back\nframes 30");
    widget = OpenDaily(6'500);
    const auto header = widget->EliteHeader();
    ASSERT_TRUE(header);
    EXPECT_TRUE(Shown(header->GetTransform(), "Eligible/Offline")) << "the game runs offline here";
    std::vector<UserWarning> warnings;
    Assets::Load<EventChannelUserWarning>("UserWarning")->AddListener(this, [&](const UserWarning& warning) {
        warnings.push_back(warning);
    });
    // Offline, the click must raise exactly one warning and change nothing else: the challenge
    // stays unjoined and no elite tiers are built.
    header->OnEnteredClicked();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].Header, "No connection");
    EXPECT_FALSE(Daily()->HasJoinedEliteChallenge());
    EXPECT_TRUE(widget->EliteTierWidgets().empty());

    ASSERT_TRUE(widget->EliteExpander());
    // Calls the expansion directly, since joining through the button is refused offline. The wait
    // lets the section reach its full height, 140 + 720 = 860, which the layout element must match
    // for the list to make room.
    widget->OnEnterEliteTiers();
    Play("wait 1");
    EXPECT_EQ(widget->EliteTierWidgets().size(), 3u);
    EXPECT_FLOAT_EQ(widget->EliteExpander()->Owner().GetComponent<LayoutElement>()->MinHeight(),
                    widget->EliteExpander()->Height());
    EXPECT_FLOAT_EQ(widget->EliteExpander()->Height(), 140 + 3 * 240) << "the description and three tiers";
}

TEST_F(ChallengePopup, UnderTheEliteSectionOnlyTheLowestTierCarriesAnEndStrip) {
    const auto widget = OpenDaily(0);
    ASSERT_TRUE(widget);
    const auto& tiers = widget->TierWidgets();
    ASSERT_EQ(tiers.size(), 3u);
    for (size_t index = 0; index < tiers.size(); ++index) {
        EXPECT_FALSE(Shown(tiers[index]->GetTransform(), "Top")) << index << ": the elite header is the list's top";
        // Index 0 is the lowest requirement and so the last tier in the list, the only one that
        // needs a closing strip.
        EXPECT_EQ(Shown(tiers[index]->GetTransform(), "Bottom"), index == 0) << index;
    }
}

TEST_F(ChallengePopup, AfterTheEndTheEliteWinnerIsGoldAndEveryButtonClaimsAllOnce) {
    ChallengeManager& challenges = AppManagers::Challenges();
    const auto daily = Daily();
    // The steps depend on their order: 6,500 passes the entry score, joining follows, the score
    // then rises to 13,000 while the challenge still runs, and only then does it end.
    challenges.UpdateChallengeInstance(*daily, daily->ChallengeID, 6'500);
    challenges.JoinEliteChallenges(daily);
    challenges.UpdateChallengeInstance(*daily, daily->ChallengeID, 13'000);
    daily->ForceExpire(DateTime::Now());
    Play("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 30");
    const auto panel = Scene::FindComponent<EliteChallengeOverWidget>();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->ClaimWidgets().size(), 3u);
    EXPECT_EQ(panel->ClaimWidgets()[0]->TierIndex(), 2) << "the highest tier first";
    // Gold is recognised by the name of the card's sprite, so renaming that sprite means changing
    // this check too.
    const auto gold = [](const EliteChallengeTierClaimWidget& widget) {
        return widget.GetTransform().Find("Card")->Owner().GetComponent<Image>()->GetSprite()->Name() == "card_sun";
    };
    // The panel lists the highest tier first, so with three tiers widget 1 is also tier index 1,
    // the one reached, and widget 0 is tier index 2, which was missed.
    EXPECT_TRUE(gold(*panel->ClaimWidgets()[1])) << "the tier reached is gold";
    EXPECT_FALSE(gold(*panel->ClaimWidgets()[0]));
    EXPECT_EQ(panel->GetMainBodyText(), "You scored 13,000 and made the top 10%!");
    // The final score as the header shows it: what it counts, the number and the button that explains.
    ASSERT_TRUE(panel->Score());
    const Transform& score = panel->Score()->GetTransform();
    EXPECT_EQ(score.Find("Caption")->Owner().GetComponent<TextLabel>()->Text(), "High score");
    EXPECT_EQ(score.Find("Number")->Owner().GetComponent<TextLabel>()->Text(), "13,000");
    EXPECT_TRUE(Shown(score, "InfoButton"));
    EXPECT_EQ(daily->EliteChallenge->GetUnlockedTierIndex(), 1) << "only the highest tier reached is claimable";

    const int keys = Keys();
    const int coins = Coins();
    // One click on the elite tier also collects the regular rewards: 5 elite keys, plus the 3 keys
    // and 500 coins of the regular tiers.
    panel->ClaimWidgets()[1]->ButtonClicked();
    Play("wait 1");
    EXPECT_EQ(Keys(), keys + 5 + 3) << "the elite tier and the regular keys";
    EXPECT_EQ(Coins(), coins + 500);
    EXPECT_TRUE(AppManagers::Challenges().GetClaimAllRewards(daily).empty()) << "nothing is paid twice";
}

TEST_F(ChallengePopup, TheJoinReminderShowsWhileAnEligiblePlayerScrollsThroughTheMiddleOfTheList) {
    const auto widget = OpenDaily(6'500);
    const auto reminder = widget->Owner().GetComponent<EliteChallengeJoinReminder>();
    ASSERT_TRUE(reminder);
    const auto list = widget->GetTransform().Find("List")->Owner().GetComponent<ScrollListSnapping>();
    ASSERT_TRUE(list);
    // The positions alternate between hidden and shown, so every step has to change the reminder's
    // state. Its upper limit lies somewhere between 0.5 and 0.85.
    for (const auto [position, shown] : {std::pair{0.9f, false}, {0.5f, true}, {0.85f, false}, {0.3f, true}}) {
        list->SetScrollPos(position);
        Play("frames 5");
        EXPECT_EQ(reminder->IsShowingTooltip(), shown) << position;
        if (shown) // Clear of the list, it covers none of the tiers that scroll under it.
            Play("frames 20\nexpect-apart Bubble List");
    }
    // Sets the flag directly because the join button only warns offline. The list then goes to
    // 0.85, where the reminder is hidden anyway, and back to 0.5, where it appeared earlier, so it
    // has to decide afresh with the flag set.
    Daily()->EliteChallenge->Participating = true;
    list->SetScrollPos(0.85f);
    Play("frames 5");
    list->SetScrollPos(0.5f);
    Play("frames 5");
    EXPECT_FALSE(reminder->IsShowingTooltip()) << "a player who joined is reminded no more";
}

} // namespace
} // namespace VORN::Tarnox
