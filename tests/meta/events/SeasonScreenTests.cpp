#include "game_support/GameTest.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SkipSeasonTierPopupStateInfo.h"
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
