#include "drive/Monkey.h"

#include <fmt/format.h>

// The ways that a player takes from the home screen to the views that random taps seldom find: those behind a path
// of several steps, a run, a tab, a purchase, or data that the season, the server or the day brings. Each line is a
// player's act or a short wait for what the game does next, as the picture walk (scripts/pictures) reaches the same
// views; none opens a view by a way that a player has not. A route whose step cannot be done, because the game holds
// other data today, ends there, and the monkey goes on from wherever it is.

namespace VORN::Tarnox {
namespace {

constexpr int TiersBeforeTheRepeatingOnes = 35; ///< In each season of the game's data.

/// The season's tiers claimed one after another, as far as its tokens and its day reach. The season keeps the next
/// tier to claim in view; a tier's rewards each wait for a tap to go on, and a box opens at a tap and gives its prize
/// at the next. A tier out of view, such as one claimed before, is passed over.
const std::string SeasonTiersInOrder = [] {
    // Opened again once the tiers that the tokens unlocked have shown themselves, it opens on the next to claim.
    std::string lines = "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 840\nback\n"
                        "wait-view ui_main_menu_view 3\ntap HuntsButton\nwait-view ui_season_hunt_view 3\nframes 240\n";
    for (int tier = 0; tier < TiersBeforeTheRepeatingOnes; ++tier) {
        lines += fmt::format("maybe tap SeasonTier{}\nthen wait 1.5\n", tier);
        for (int step = 0; step < 3; ++step)
            lines += "then maybe tap Continue\nthen maybe tap Touch\nthen wait 1\n";
    }
    lines.pop_back(); // the last line's break
    return lines;
}();

const MonkeyRoute Routes[] = {
    // The store's tabs, its multiplier and what it sells.
    {"ui_store_view", "ui_store_view-offers",
     "tap StoreButton\nwait-view ui_store_view 3\nframes 30\ntap OffersTab\nframes 30"},
    {"ui_store_view", "ui_store_view-boosts",
     "tap StoreButton\nwait-view ui_store_view 3\nframes 30\ntap BoostsTab\nframes 30"},
    {"ui_multiplier_upgrade_popup_view", "ui_multiplier_upgrade_popup_view",
     "tap StoreButton\nwait-view ui_store_view 3\nframes 30\ndrag List 0 450\nframes 90\ntap View\n"
     "wait-view ui_multiplier_upgrade_popup_view 3"},
    // The crew: a character and a board bought, with the money there is.
    {"ui_get_character_view", "ui_get_character_view",
     "tap CrewButton\nwait-view ui_characters_popup_view 3\nframes 30\ntap Cell_nimble\nframes 30\n"
     "tap PurchaseButton\nframes 90"},
    {"ui_get_board_view", "ui_get_board_view",
     "tap CrewButton\nwait-view ui_characters_popup_view 3\nframes 30\ntap BoardsTab\nframes 30\ntap Cell_manta\n"
     "frames 30\ntap PurchaseButton\nframes 90"},
    // Settings, and what lies behind them.
    {"ui_change_language_popup_view", "ui_change_language_popup_view",
     "tap SettingsButton\nwait-view ui_settings_view 3\nframes 20\ntap LanguageButton\n"
     "wait-view ui_change_language_view 3\nframes 30\ntap Language fr\nwait-view ui_change_language_popup_view 3"},
    {"ui_change_music_view", "ui_change_music_view",
     "tap SettingsButton\nwait-view ui_settings_view 3\nframes 20\ntap SongButton\nwait-view ui_change_music_view 3"},
    {"ui_data_protection_popup_view", "ui_data_protection_popup_view",
     "tap SettingsButton\nwait-view ui_settings_view 3\nframes 20\ntap MyDataButton\n"
     "wait-view ui_data_protection_popup_view 3"},
    {"ui_data_consent_with_background_view", "ui_data_consent_with_background_view",
     "tap SettingsButton\nwait-view ui_settings_view 3\nframes 20\ntap AdChoicesButton\n"
     "wait-view ui_data_consent_with_background_view 3"},
    // The world tour: a city travelled to, and its own home screen.
    {"ui_main_menu_city_view", "ui_main_menu_city_view",
     "tap WorldTourButton\nwait-view ui_world_tour_view 3\nframes 30\ndrag List 0 100\nframes 60\n"
     "tap-card city_bali FreeTravelButton\nwait-view ui_city_loading_view 3\nwait-view ui_info_popup_view 20\nback\n"
     "wait-view ui_main_menu_city_view 5"},
    {"ui_world_tour_view", "ui_world_tour_view-cities",
     "tap WorldTourButton\nwait-view ui_world_tour_view 3\nframes 30\ndrag List 0 500\nframes 60"},
    // The day's calendar and its gift.
    {"ui_claim_calendar_reward_view", "ui_claim_calendar_reward_view",
     "tap CalendarButton\nwait-view ui_calendar_popup_view 3\nframes 20\ntap Day1\n"
     "wait-view ui_claim_calendar_reward_view 3"},
    {"ui_claim_calendar_reward_view", "ui_claim_calendar_reward_view-day2",
     "tap CalendarButton\nwait-view ui_calendar_popup_view 3\nframes 20\ntap Day2\n"
     "wait-view ui_claim_calendar_reward_view 3"},
    // The missions, the achievements, and Top Run's tabs and result.
    {"ui_missions_view", "ui_missions_view",
     "tap MissionsButton\nframes 30\ntap Action\nframes 30\ntap Action\nwait-view ui_missions_view 3"},
    {"ui_achievements_view", "ui_achievements_view",
     "tap MissionsButton\nwait-view ui_missions_view 3\nframes 60\ntap AchievementsTab\nframes 60"},
    {"ui_achievement_reward_view", "ui_achievement_reward_view",
     "tap MissionsButton\nwait-view ui_missions_view 3\nframes 60\ntap AchievementsTab\nframes 60\ntap Collect\n"
     "wait-view ui_achievement_reward_view 3"},
    {"ui_top_run_and_leaderboards_view", "ui_top_run_and_leaderboards_view-leaderboards",
     "tap TopRunButton\nwait-view ui_top_run_and_leaderboards_view 3\nframes 30\ntap LeaderboardsTab\nframes 30"},
    {"ui_get_result_view", "ui_get_result_view",
     "tap TopRunButton\nwait-view ui_top_run_and_leaderboards_view 3\nframes 120\ntap TopRunResultButton\n"
     "wait-view ui_get_result_view 3"},
    // The mail that the game's server sent, and the posters of our other games.
    {"ui_mailbox_popup_view", "ui_mailbox_popup_view",
     "tap InboxButton\nwait-view ui_mailbox_view 3\nframes 30\ntap Mail_0\nwait-view ui_mailbox_popup_view 3"},
    // Its gifts claimed, each shown in turn: coins, keys and the season's tokens.
    {"ui_mailbox_popup_view", "ui_mailbox_popup_view-claim",
     "tap InboxButton\nwait-view ui_mailbox_view 3\nframes 30\ntap Mail_0\nwait-view ui_mailbox_popup_view 3\n"
     "frames 30\ntap ClaimButton\nwait 2\nmaybe tap Continue\nwait 2\nmaybe tap Continue\nwait 2\nmaybe tap Continue\n"
     "wait 2"},
    {"ui_cross_promo_image_popup_view", "ui_cross_promo_image_popup_view",
     "wait 1\ntap CrossPromotion\nwait-view ui_cross_promo_image_popup_view 3"},
    // The home screen's offer.
    {"ui_promotion_bundle_with_highlight_popup_view", "ui_promotion_buy_single_product_popup_view",
     "tap PromotionButton1\nframes 60"},
    // The season and the hunts, with their tabs.
    {"ui_season_hunt_view", "ui_season_hunt_view",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240"},
    {"ui_season_hunt_view", "ui_season_hunt_view-word",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap WordHuntTab\nframes "
     "30"},
    {"ui_season_hunt_view", "ui_season_hunt_view-daily",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap DailyEventTab\nframes "
     "30"},
    {"ui_season_hunt_info_popup_view", "ui_season_hunt_info_popup_view",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonInfo\n"
     "wait-view ui_season_hunt_info_popup_view 3"},
    {"ui_skip_season_tier_view", "ui_skip_season_tier_view",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonSkip\n"
     "wait-view ui_skip_season_tier_view 3"},
    {"ui_season_hunt_reward_view", "ui_season_hunt_reward_view",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonTier0\n"
     "wait-view ui_season_hunt_reward_view 3"},
    {"ui_skip_season_tier_view", "ui_skip_season_tier_view-confirm",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonSkip\n"
     "wait-view ui_skip_season_tier_view 3\nframes 30\ntap SkipConfirm\nframes 120"},
    // A tier's reward claimed: a box, a board or a character, by the tier.
    {"ui_season_hunt_reward_view", "ui_season_hunt_reward_view-1",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonTier1\n"
     "wait-view ui_season_hunt_reward_view 3\nframes 30"},
    {"ui_season_hunt_reward_view", "ui_season_hunt_reward_view-2",
     "tap HuntsButton\nframes 60\nmaybe tap Go\nwait-view ui_season_hunt_view 3\nframes 240\ntap SeasonTier2\n"
     "wait-view ui_season_hunt_reward_view 3\nframes 30"},
    // Every tier that the season's tokens have unlocked, claimed in order: boxes, a board and a character among them.
    {"ui_season_hunt_reward_lootbox_view", "ui_season_hunt_reward_view-in-order", SeasonTiersInOrder},
    // A new player's first run, played through its lessons, after which the game opens up. The lessons show in each of
    // his runs, which random moves seldom take through them, so the way counts as seen only by being taken.
    {"ui_tutorial_view", "ui_tutorial_view-lessons", "tap PlayButton\nwait-view ui_tutorial_view 5\nautopilot 40"},
    // A run: paused, revived, given up, and its end.
    {"ui_pause_view", "ui_pause_view", "tap PlayButton\nframes 120\nback\nwait-view ui_pause_view 3"},
    {"ui_run_revive_view", "ui_run_revive_view", "tap PlayButton\nwait-view ui_run_revive_view 20"},
    {"ui_end_run_view", "ui_end_run_view",
     "tap PlayButton\nframes 120\nback\nwait-view ui_pause_view 3\ntap QuitButton\n"
     "wait-view ui_dialog_window_popup_view 3\ntap Negative\nwait-view ui_new_high_score_view 5\nwait 3.1\n"
     "tap ContinueButton\nwait-view ui_end_run_view 5"},
    {"ui_cross_promo_video_popup_view", "ui_cross_promo_video_popup_view",
     "tap PlayButton\nframes 120\nback\nwait-view ui_pause_view 3\ntap QuitButton\n"
     "wait-view ui_dialog_window_popup_view 3\ntap Negative\nwait-view ui_new_high_score_view 5\nwait 3.1\n"
     "tap ContinueButton\nwait-view ui_end_run_view 5\nwait 4\ntap HomeButton\nframes 60"},
    {"ui_run_view", "ui_run_view-autopilot", "tap PlayButton\nframes 120\nautopilot 15"},
    {"ui_run_view", "ui_run_view-long", "tap PlayButton\nframes 120\nautopilot 30"},
    // The game's data may offer several bonuses for a revive, as a release of it may: then the run's death offers
    // them.
    {"ui_run_revive_multiple_view", "ui_run_revive_multiple_view",
     "revive-bonuses multiple\ntap PlayButton\nwait-view ui_run_revive_multiple_view 20\nrevive-bonuses single"},
};

} // namespace

std::span<const MonkeyRoute> MonkeyRoutes() {
    return Routes;
}

} // namespace VORN::Tarnox
