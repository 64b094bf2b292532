#include "core/Format.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/base/popups/PopupCollection.h"
#include "meta/base/popups/PopupManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
#include "meta/events/season/screens/SeasonHuntPanel.h"
#include "meta/events/season/screens/SeasonHuntUnlockTierSequence.h"
#include "profile/ProfileModel.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

/// A returning player on the third day of the shipped data's first season, its gift claimed: the first day's tiers
/// are at 0, 10 and 25 tokens, the second's at 35 and 50.
class SeasonPopups : public GameTest {
protected:
    void SetUp() override {
        StartClock = DateTime{2026, 12, 30, 10, 0, 0, DateTimeKind::Utc};
        LaunchReturning();
        Play("wait-view ui_welcome_city_popup_view\nback\nwait-view ui_main_menu_view\nframes 30"); // Past the season's
                                                                                                    // welcome.
        ASSERT_TRUE(Season().CurrentSeasonHunt && Season().CurrentSeasonHunt->Data);
        Season().ClaimTierRewards(Hunt().Tiers.at(0), false);
    }

    static SeasonHuntManager& Season() { return AppManagers::SeasonHunt(); }
    static SeasonHunt& Hunt() { return *Season().CurrentSeasonHunt; }
    static WalletModel& Wallet() { return *Profile().Wallet; }

    void OpenSkipPopup() {
        auto info = New<SkipSeasonTierPopupStateInfo>();
        info->SkipPrice = Season().GetSkipTierPrice();
        info->SeasonHuntManager = &Season();
        UIManager::Navigation().QueueNavigation("ui_skip_season_tier_view", info);
        Play("wait-view ui_skip_season_tier_view");
    }
};

TEST_F(SeasonPopups, TheSeasonOverClaimTurnsEventCoinsIntoTheCurvesCoins) {
    Wallet().AddCurrency(CurrencyType::EventCoins, 500 - Wallet().GetCurrency(CurrencyType::EventCoins),
                         RewardOrigin::Default);
    const int coins = Wallet().GetCurrency(CurrencyType::Coins);
    Play("open ui_season_end_popup_view\nwait-view ui_season_end_popup_view\ntap Claim\nwait-view ui_main_menu_view");
    // The shipped curve gives 500 event coins about 2,500 coins.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins) - coins, 2501);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::EventCoins), 0);

    // With none left the claim only closes.
    Play("open ui_season_end_popup_view\nwait-view ui_season_end_popup_view\ntap Claim\nwait-view ui_main_menu_view");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins) - coins, 2501);
}

/// Event coins earned in the season expire at its end: the home screen's queue then offers the exchange, once.
TEST_F(SeasonPopups, TheQueueOffersTheExchangeOnceTheSeasonsEventCoinsHaveExpired) {
    Wallet().SetCurrency(CurrencyType::EventCoins, 0);
    Wallet().AddCurrency(CurrencyType::EventCoins, 500, RewardOrigin::Default,
                         RewardsManager::GetCurrencyExpiration(CurrencyType::EventCoins));
    const int coins = Wallet().GetCurrency(CurrencyType::Coins);
    // What the home screen opens first of its queue.
    const auto openQueued = [] {
        PopupCollection queue = AppManagers::Popups().GetEligiblePopups(PopupPlacement::Pre | PopupPlacement::Post);
        queue.TryOpenFirstOfPlacement(PopupPlacement::Pre);
    };
    openQueued();
    Play("frames 30");
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_season_end_popup_view")
        << "the coins are still the season's";
    Play("wait-view ui_main_menu_view");

    // The season ends at 2027-01-11T00:00, 278 hours on.
    Play("advance-clock 279\nframes 10");
    openQueued();
    Play("wait-view ui_season_end_popup_view\nframes 20\ntap Claim\nwait-view ui_main_menu_view");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins) - coins, 2501);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::EventCoins), 0);

    Play("advance-clock 1\nframes 10");
    openQueued();
    Play("frames 30");
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_season_end_popup_view") << "claimed once";
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins) - coins, 2501);
}

TEST_F(SeasonPopups, ASkipCostsTwoKeysAMissingTokenAndWithoutThemTheOfferComesOverThePopup) {
    Season().AddSeasonTokens(43, false); // Tier 4, at 50 tokens, lacks 7.
    ASSERT_EQ(Hunt().TierIndex, 4);
    Play("set-currency Keys 13");
    OpenSkipPopup();
    EXPECT_THAT(Game->Tree(), HasSubstr("\"text\":\"14\""));
    Play("tap SkipConfirm\nframes 60");
    // Nothing is bought; the offer for the missing key opens over the popup, or declines while it has no screen.
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 13);
    EXPECT_EQ(Hunt().TierIndex, 4);
    EXPECT_NE(UIManager::Navigation().CurrentViewId(), "ui_main_menu_view");

    Play("back\nframes 30");
    if (UIManager::Navigation().CurrentViewId() != "ui_skip_season_tier_view")
        OpenSkipPopup();
    Play("set-currency Keys 14\ntap SkipConfirm\nwait-view ui_main_menu_view");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 0);
    EXPECT_EQ(Hunt().TierIndex, 5);
    EXPECT_EQ(Hunt().CurrentTokens(), 50);
}

TEST_F(SeasonPopups, TheQueuesSeasonStartWelcomesToTheFeaturedCityAndALinkOpensTheHunts) {
    PopupManager& popups = AppManagers::Popups();
    popups.ShowSpecific(PopupType::SeasonStarted);
    Game->WaitForView("ui_welcome_city_popup_view");
    Play("frames 20\nexpect-text Welcome to Bali!\nback\nwait-view ui_main_menu_view");

    popups.AddOrReplaceExternalPopupRequest("season_hunt_view", std::nullopt);
    popups.ShowSpecific(PopupType::External_Request_SeasonHunt);
    Game->WaitForView("ui_season_hunt_view");
    EXPECT_FALSE(popups.HasExternalPopupRequest("season_hunt_view")) << "the request is used up";
}

TEST_F(SeasonPopups, TheInfoPopupNamesTheCityAndCountsDownToTheSeasonsEnd) {
    Play("open ui_season_hunt_info_popup_view\nwait-view ui_season_hunt_info_popup_view");
    const std::string tree = Game->Tree();
    EXPECT_THAT(tree, HasSubstr("Bali"));
    EXPECT_THAT(tree, HasSubstr("Season hunt"));
    EXPECT_THAT(tree, HasSubstr("Event coins"));
    EXPECT_THAT(tree, HasSubstr("11d"));
}

} // namespace
} // namespace VORN::Tarnox

namespace VORN::Tarnox {
namespace {

/// The season tab of a returning player on the third day of the shipped data's first season, its first visit done.
class SeasonTab : public GameTest {
protected:
    static constexpr const char* View = "ui_season_hunt_view";

    void SetUp() override {
        StartClock = Day;
        LaunchReturning();
        Play("wait-view ui_welcome_city_popup_view\nback\nwait-view ui_main_menu_view\nframes 30"); // Past the season's
                                                                                                    // welcome.
        ASSERT_TRUE(Season().CurrentSeasonHunt && Season().CurrentSeasonHunt->Data);
        Season().NewSeasonHuntPopupShown();
    }

    DateTime Day{2026, 12, 30, 10, 0, 0, DateTimeKind::Utc};

    static SeasonHuntManager& Season() { return AppManagers::SeasonHunt(); }
    static SeasonHunt& Hunt() { return *Season().CurrentSeasonHunt; }
    static Ref<SeasonHuntPanel> Panel() { return Scene::FindComponent<SeasonHuntPanel>(); }

    void Open() { Play(Format("open {0}\nwait-view {0}\nframes 10", View)); }
    void Close() { Play("back\nwait-view ui_main_menu_view\nframes 10"); }
};

TEST_F(SeasonTab, ListsEveryRegularTierAndOneRowForTheRepeatingOnes) {
    Open();
    const int regular = Hunt().Data->NumberOfNonRepeatingTiers();
    ASSERT_GT(regular, 12);
    int slots = 0;
    for (const Ref<UIRecycleScrolling>& each : Scene::FindComponents<UIRecycleScrolling>())
        if (each->GetComponentInParent<SeasonHuntPanel>())
            slots = static_cast<int>(each->RecycleScrollingSlots().size());
    EXPECT_EQ(slots, regular + 1);
    // The gift waits: its row claims, the next one explains, a locked one hints.
    EXPECT_EQ(Panel()->GetTierVisualState(0), SeasonHuntTierVisualState::Claimable);
    EXPECT_EQ(Panel()->GetTierVisualState(1), SeasonHuntTierVisualState::Locked);
    EXPECT_TRUE(Panel()->IsTierDisplayedAsCurrent(1));
    Play("tap SeasonTier2\nframes 20");
    EXPECT_THAT(Game->Tree(), HasSubstr("Collect more tokens to unlock this reward."));
}

TEST_F(SeasonTab, OfTwoClaimableTiersTheSecondAsksForTheFirstAndEachPaysOnce) {
    Season().AddSeasonTokens(10, false);
    Open();
    Play("frames 150\ntap SeasonTier1\nframes 20"); // After tier 1's unlock has played.
    EXPECT_THAT(Game->Tree(), HasSubstr("Claim your earlier rewards first."));
    EXPECT_FALSE(Hunt().Tiers.at(1)->IsMainRewardClaimed());

    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    Play("tap Bubble\nframes 30\ntap SeasonTier0\nwait-view ui_season_hunt_reward_view");
    EXPECT_TRUE(Hunt().Tiers.at(0)->IsMainRewardClaimed());
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 250);
}

TEST_F(SeasonTab, TiersWonInRunsOpenOneAfterAnotherOnceAndHoldInputMeanwhile) {
    Season().ClaimTierRewards(Hunt().Tiers.at(0), false);
    Season().AddSeasonTokens(30, false); // Tiers 1 and 2 of the first day; then 35 and 50.
    Season().AddSeasonTokens(20, false); // Tiers 3 and 4.
    Season().AddSeasonTokens(5, false);  // Tier 5 at 55.
    Season().MarkUnlockedSeasonTierAsSeen(3);
    ASSERT_EQ(Hunt().TierIndex, 6);
    Play(Format("open {0}", View));

    Ref<SeasonHuntUnlockTierSequence> sequence;
    Game->WaitUntil("the sequence", [&] { return (sequence = Scene::FindComponent<SeasonHuntUnlockTierSequence>()); });
    std::map<int, int> clipFrames; // Tier, frame of its unlock clip.
    int overlayFrame = -1, endFrame = -1;
    for (int frame = 0; frame < 6 * Driver::FramesPerSecond; ++frame) {
        Game->Frames(1);
        const Ref<SeasonHuntPanel> panel = Panel();
        if (!panel)
            continue;
        if (overlayFrame < 0 && sequence->TierUnlockedOverlay()->ActiveSelf())
            overlayFrame = frame;
        if (overlayFrame >= 0 && endFrame < 0 && !sequence->IsRunning())
            endFrame = frame;
        if (overlayFrame >= 0 && endFrame < 0) {
            // Until its clip plays a tier still looks locked, and the old current one still looks current.
            EXPECT_EQ(panel->GetTierVisualState(5), SeasonHuntTierVisualState::Locked);
            EXPECT_TRUE(panel->IsTierDisplayedAsCurrent(3));
        }
        for (int tier = 3; tier <= 5; ++tier)
            if (const Ref<SeasonHuntTierWidget> row = panel->GetTierWidget(tier); row && !clipFrames.contains(tier))
                if (const Ref<Animation> clips = row->GetComponent<Animation>();
                    clips &&
                    (clips->IsPlaying("season_tier_unlock") || clips->IsPlaying("season_tier_unlock_claimable")))
                    clipFrames[tier] = frame;
    }
    ASSERT_GE(overlayFrame, 0);
    // The overlay comes 1 s in; the tiers unlock half a second later, each clip half a second after the one before.
    EXPECT_NEAR(endFrame - overlayFrame, Driver::FramesPerSecond, 3);
    for (int tier = 3; tier <= 5; ++tier) {
        ASSERT_TRUE(clipFrames.contains(tier)) << tier;
        EXPECT_NEAR(clipFrames[tier] - overlayFrame, Driver::FramesPerSecond / 2 * (tier - 3 + 2), 3) << tier;
    }
    EXPECT_EQ(Season().GetLastUnlockedSeasonTierSeen(), 6);

    // Seen once: a second visit plays nothing.
    Close();
    Open();
    Play("frames 30");
    EXPECT_FALSE(Scene::FindComponent<SeasonHuntUnlockTierSequence>()->IsRunning());
}

TEST_F(SeasonTab, ACharactersSeasonActionScrollsToItsTierAndALaterVisitToTheNextClaim) {
    const Shared<RewardItemData> character =
        Season().FindSeasonHuntCharacterReward(CharacterOutfitIdentifier::FromID("nimble.default"));
    ASSERT_TRUE(character);
    auto info = New<SeasonHuntPanelStateInfo>();
    info->AutoScrollReward = character;
    UIManager::Navigation().QueueNavigation(View, info);
    Play(Format("wait-view {0}\nframes 150", View));
    EXPECT_TRUE(Panel()->GetTierWidget(34));
    EXPECT_FALSE(Panel()->GetTierWidget(0));
    // An equal record of another origin is not the tier's own: it leads nowhere.
    Close();
    info = New<SeasonHuntPanelStateInfo>();
    info->AutoScrollReward = New<RewardItemData>(*character);
    UIManager::Navigation().QueueNavigation(View, info);
    Play(Format("wait-view {0}\nframes 30", View));
    EXPECT_TRUE(Panel()->GetTierWidget(0)); // The gift waits to be claimed.
    EXPECT_FALSE(Panel()->GetTierWidget(34));
}

TEST_F(SeasonTab, TheCurrentRowsSkipAsksForTheMissingTokensPrice) {
    Season().ClaimTierRewards(Hunt().Tiers.at(0), false);
    Season().AddSeasonTokens(3, false); // Tier 1, at 10 tokens, lacks 7.
    Open();
    Play("tap SeasonSkip\nwait-view ui_skip_season_tier_view");
    EXPECT_THAT(Game->Tree(), HasSubstr("\"text\":\"14\""));
}

/// The same on the season's first day, whose tiers end at 30 tokens; the second day's first tier is at 35.
class SeasonTabFirstDay : public SeasonTab {
protected:
    SeasonTabFirstDay() { Day = DateTime{2026, 12, 28, 10, 0, 0, DateTimeKind::Utc}; }
};

TEST_F(SeasonTabFirstDay, TokensPastTheDaysCapWaitForTheNextDay) {
    Season().ClaimTierRewards(Hunt().Tiers.at(0), false);
    Season().AddSeasonTokens(40, false);
    Season().MarkUnlockedSeasonTierAsSeen(Hunt().TierIndex);
    EXPECT_EQ(Hunt().TierIndex, 3);
    Open();
    EXPECT_EQ(Panel()->GetTierVisualState(3), SeasonHuntTierVisualState::TimeGated);
    Play("tap SeasonTier3\nframes 20");
    EXPECT_THAT(Game->Tree(), HasSubstr("More rewards in 13h"));

    Close();
    Play("advance-clock 24\nframes 120");
    Open();
    EXPECT_EQ(Hunt().TierIndex, 4);
    EXPECT_EQ(Panel()->GetTierVisualState(3), SeasonHuntTierVisualState::Unlocked);
}

} // namespace
} // namespace VORN::Tarnox
