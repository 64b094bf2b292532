/*
 * Gives code a compile-time name for the id of each view, so that a misspelt constant fails to
 * compile instead of failing a lookup at run time. The constants are plain C strings and convert
 * without a copy to the `std::string_view` that `ViewConfigLibrary::GetView` takes. `ViewIdsArray`
 * repeats them in the same order, for code that has to go through all of them. A new view
 * therefore needs two edits here, the constant and its array entry, besides an asset with the same
 * id.
 */
#pragma once

#include <array>

/// The id of every view of the game, which is also the id of its asset.
namespace VORN::Tarnox::ViewConfigIds {

// The only constant whose name lacks the `View` that ends its text; the others are their id in
// camel case, as `ui_loading_view` gives `UiLoadingView`. Every id is lower case with underscores,
// starts with `ui_` and ends with `_view`. `inline` gives the whole program a single object for
// each constant, however many sources include the header.
inline constexpr const char* UiGetSingleReward = "ui_get_single_reward_view";
inline constexpr const char* UiGetSingleRewardTopRunView = "ui_get_single_reward_top_run_view";
// Written `loot_box` here, but `lootbox` in `UiOpenLootboxView`, `UiSeasonHuntRewardLootboxView`
// and `UiCharacterEventRewardLootboxView`, so a text search for one spelling misses the other.
inline constexpr const char* UiLootBoxContentPopupView = "ui_loot_box_content_popup_view";
inline constexpr const char* UiTutorialView = "ui_tutorial_view";
inline constexpr const char* UiEventCoinsInfoView = "ui_event_coins_info_view";
// The word `popup` in an id has no effect by itself: `ViewBackgroundController` decides on the
// dimming from `ViewConfig::Occlusion` and never looks at the id.
inline constexpr const char* UiPromotionBuySingleProductPopupView = "ui_promotion_buy_single_product_popup_view";
inline constexpr const char* UiPromotionBundleWithHighlightPopupView = "ui_promotion_bundle_with_highlight_popup_view";
inline constexpr const char* UiBuyRuruvirPopupView = "ui_buy_ruruvir_popup_view";
inline constexpr const char* UiBuyThreeSeparateProductsPopupView = "ui_buy_three_separate_products_popup_view";
inline constexpr const char* UiTwoBundlesPopupView = "ui_two_bundles_popup_view";
// `ui_city_loading_view` has the same ending, so compare whole ids: a test for `loading_view` at
// the end would take both.
inline constexpr const char* UiLoadingView = "ui_loading_view";
inline constexpr const char* UiAgeConsentBackgroundView = "ui_age_consent_background_view";
inline constexpr const char* UiAgeGateView = "ui_age_gate_view";
// The ids that start with `ui_data_` stand in two places: three from here on, and
// `UiDataProtectionPopupView` at the end of the list.
inline constexpr const char* UiDataConsentAttInfoView = "ui_data_consent_att_info_view";
inline constexpr const char* UiDataConsentWithBackgroundView = "ui_data_consent_with_background_view";
inline constexpr const char* UiDataHandlingView = "ui_data_handling_view";
inline constexpr const char* UiSeasonHuntInfoPopupView = "ui_season_hunt_info_popup_view";
inline constexpr const char* UiWelcomeCityPopupView = "ui_welcome_city_popup_view";
// Six ids from here on start with `ui_ftue_`. `UiMainMenuFtueView` has the word in the middle, so
// a test for the prefix leaves it out.
inline constexpr const char* UiFtueCloudSavePopupView = "ui_ftue_cloud_save_popup_view";
// Says `fb` where `UiFtueFacebookView` and `UiFacebookConnectPopupView` say `facebook`, so a
// search for either word finds only some of the three.
inline constexpr const char* UiFtueConnectFbCollectDinoView = "ui_ftue_connect_fb_collect_dino_view";
inline constexpr const char* UiFtueFacebookView = "ui_ftue_facebook_view";
inline constexpr const char* UiFtueHoverboardsView = "ui_ftue_hoverboards_view";
inline constexpr const char* UiFtueMissionsView = "ui_ftue_missions_view";
inline constexpr const char* UiFtueTokenBoxView = "ui_ftue_token_box_view";
inline constexpr const char* UiUpdateAppPopupView = "ui_update_app_popup_view";
inline constexpr const char* UiRateTarnoxPlodersPopupView = "ui_rate_tarnox_ploders_popup_view";
// This id and the two after it name three separate assets, each a `ViewConfig` with its own slice
// list and default contexts. A setting changed in one does not reach the others.
inline constexpr const char* UiMainMenuView = "ui_main_menu_view";
inline constexpr const char* UiMainMenuCityView = "ui_main_menu_city_view";
inline constexpr const char* UiMainMenuFtueView = "ui_main_menu_ftue_view";
inline constexpr const char* UiDailyVideoPopupView = "ui_daily_video_popup_view";
inline constexpr const char* UiSettingsView = "ui_settings_view";
// Differs from `UiChangeLanguagePopupView` just by `popup`, as `UiBoostsView` and `UiMailboxView`
// do from their popup counterparts. Both constants of a pair have the same type, so the compiler
// cannot notice when one is used in place of the other.
inline constexpr const char* UiChangeLanguageView = "ui_change_language_view";
inline constexpr const char* UiChangeMusicView = "ui_change_music_view";
inline constexpr const char* UiChangeTopRunCountryView = "ui_change_top_run_country_view";
inline constexpr const char* UiChangeLanguagePopupView = "ui_change_language_popup_view";
// The word `debug` does not restrict the view; `DebugOnly` in its `ViewConfig` does, and that is
// off by default. A new developers' view needs the flag set in its asset, whatever its id says.
inline constexpr const char* UiDebugSettingsView = "ui_debug_settings_view";
inline constexpr const char* UiDebugSpawnSettingsView = "ui_debug_spawn_settings_view";
inline constexpr const char* UiDebugAchievementSettingsView = "ui_debug_achievement_settings_view";
inline constexpr const char* UiFacebookConnectPopupView = "ui_facebook_connect_popup_view";
inline constexpr const char* UiCityLoadingView = "ui_city_loading_view";
inline constexpr const char* UiBoostsView = "ui_boosts_view";
inline constexpr const char* UiBoostsPopupView = "ui_boosts_popup_view";
inline constexpr const char* UiStoreView = "ui_store_view";
inline constexpr const char* UiMiniStoreView = "ui_mini_store_view";
inline constexpr const char* UiNonConsumableInspectPopupView = "ui_non_consumable_inspect_popup_view";
inline constexpr const char* UiDeferredIapWindowPopupView = "ui_deferred_iap_window_popup_view";
inline constexpr const char* UiConsumableInspectPopupView = "ui_consumable_inspect_popup_view";
// Lookups match the whole id and do not fall back to a similar one. For example,
// `GetView("ui_not_enough_coins_view")` gives null, not this view, unless the library lists that
// very text.
inline constexpr const char* UiNotEnoughCoinsOrKeysView = "ui_not_enough_coins_or_keys_view";
inline constexpr const char* UiNotEnoughOtherCurrencyView = "ui_not_enough_other_currency_view";
inline constexpr const char* UiNotEnoughEventCoinsView = "ui_not_enough_event_coins_view";
inline constexpr const char* UiMultiplierUpgradePopupView = "ui_multiplier_upgrade_popup_view";
// Plural here but singular in `UiGetCharacterView`, and likewise `UiBoardsPopupView` beside
// `UiGetBoardView`. An id built by swapping words, such as `ui_get_characters_view`, would not be
// in this list, so use the constants.
inline constexpr const char* UiCharactersPopupView = "ui_characters_popup_view";
inline constexpr const char* UiGetCharacterView = "ui_get_character_view";
inline constexpr const char* UiBoardsPopupView = "ui_boards_popup_view";
inline constexpr const char* UiGetBoardView = "ui_get_board_view";
inline constexpr const char* UiTopRunAndLeaderboardsView = "ui_top_run_and_leaderboards_view";
inline constexpr const char* UiGetResultView = "ui_get_result_view";
inline constexpr const char* UiMissionsView = "ui_missions_view";
inline constexpr const char* UiMissionsInfoPopupView = "ui_missions_info_popup_view";
inline constexpr const char* UiMissionsOverlayView = "ui_missions_overlay_view";
inline constexpr const char* UiAchievementsView = "ui_achievements_view";
inline constexpr const char* UiAchievementRewardView = "ui_achievement_reward_view";
// The challenge ids share no prefix: `ui_challenge_` starts this one, the next and
// `UiChallengeCompletedPopupView` near the end, while `UiGenericChallengePopupView` starts with
// `ui_generic_`.
inline constexpr const char* UiChallengeAdRewardPopupView = "ui_challenge_ad_reward_popup_view";
inline constexpr const char* UiChallengeStartedPopupView = "ui_challenge_started_popup_view";
inline constexpr const char* UiGenericChallengePopupView = "ui_generic_challenge_popup_view";
inline constexpr const char* UiSelectCrewPopupView = "ui_select_crew_popup_view";
inline constexpr const char* UiMailboxView = "ui_mailbox_view";
inline constexpr const char* UiMailboxPopupView = "ui_mailbox_popup_view";
inline constexpr const char* UiWordHuntView = "ui_word_hunt_view";
inline constexpr const char* UiSeasonHuntView = "ui_season_hunt_view";
inline constexpr const char* UiSeasonEndPopupView = "ui_season_end_popup_view";
// The shortest of four ids that start with `ui_season_hunt_reward_`. The board, character and
// lootbox ones are views of their own, so code that chooses among them has to name the exact id.
inline constexpr const char* UiSeasonHuntRewardView = "ui_season_hunt_reward_view";
inline constexpr const char* UiSeasonHuntRewardBoardView = "ui_season_hunt_reward_board_view";
inline constexpr const char* UiSeasonHuntRewardCharacterView = "ui_season_hunt_reward_character_view";
inline constexpr const char* UiSeasonHuntRewardLootboxView = "ui_season_hunt_reward_lootbox_view";
inline constexpr const char* UiSkipSeasonTierView = "ui_skip_season_tier_view";
inline constexpr const char* UiNewSeasonHuntPopupView = "ui_new_season_hunt_popup_view";
inline constexpr const char* UiRunView = "ui_run_view";
inline constexpr const char* UiPauseView = "ui_pause_view";
inline constexpr const char* UiRunReviveView = "ui_run_revive_view";
inline constexpr const char* UiRunReviveMultipleView = "ui_run_revive_multiple_view";
inline constexpr const char* UiNewHighScoreView = "ui_new_high_score_view";
inline constexpr const char* UiEndRunView = "ui_end_run_view";
inline constexpr const char* UiOpenLootboxView = "ui_open_lootbox_view";
inline constexpr const char* UiCelebrationView = "ui_celebration_view";
inline constexpr const char* UiCharacterEventRewardLootboxView = "ui_character_event_reward_lootbox_view";
// The first of four ids in a row that end with `_rewarded_popup_view`.
// `UiChallengeAdRewardPopupView` ends with `_reward_popup_view` instead, so the two endings are
// not interchangeable.
inline constexpr const char* UiOfflineEarningsRewardedPopupView = "ui_offline_earnings_rewarded_popup_view";
inline constexpr const char* UiSurpriseGiftRewardedPopupView = "ui_surprise_gift_rewarded_popup_view";
inline constexpr const char* UiTimedRichesRewardedPopupView = "ui_timed_riches_rewarded_popup_view";
inline constexpr const char* UiTryItemRewardedPopupView = "ui_try_item_rewarded_popup_view";
// `ViewConfigLibrary::ShowDialog` queues this id together with its `UIDialogWindowStateInfo`, so
// changing the text here changes which view every such dialog asks for.
inline constexpr const char* UiDialogWindowPopupView = "ui_dialog_window_popup_view";
// An id like the others, not the absence of one: a `ViewConfigId` that holds it returns false from
// `IsEmpty()`, and `ReadViewId` then requires an asset with this id. Data that means no view
// leaves the id's text empty.
inline constexpr const char* UiEmptyView = "ui_empty_view";
inline constexpr const char* UiInfoPopupView = "ui_info_popup_view";
inline constexpr const char* UiClaimCalendarRewardView = "ui_claim_calendar_reward_view";
inline constexpr const char* UiCalendarPopupView = "ui_calendar_popup_view";
inline constexpr const char* UiCrossPromoVideoPopupView = "ui_cross_promo_video_popup_view";
inline constexpr const char* UiCrossPromoImagePopupView = "ui_cross_promo_image_popup_view";
inline constexpr const char* UiVideoPopupView = "ui_video_popup_view";
inline constexpr const char* UiWorldTourView = "ui_world_tour_view";
inline constexpr const char* UiChallengeCompletedPopupView = "ui_challenge_completed_popup_view";
// The last constant is also the last array entry. Keeping both lists in the same order makes a
// forgotten entry easy to find by comparing them side by side.
inline constexpr const char* UiDataProtectionPopupView = "ui_data_protection_popup_view";

// Holds the 101 constants above, from `ViewIdsArray[0]`, which is `UiGetSingleReward`, to
// `ViewIdsArray[100]`. The element type and the size are deduced, so a new entry needs no count
// changed, but it has to be a `const char*` like the rest. The compiler does not notice a constant
// that is left out. An entry put in the middle shifts the index of those after it. The elements
// are pointers: comparing one with another `const char*` compares addresses, while comparing it
// with a `std::string` or `std::string_view` compares the text.
inline constexpr std::array ViewIdsArray = {UiGetSingleReward,
                                            UiGetSingleRewardTopRunView,
                                            UiLootBoxContentPopupView,
                                            UiTutorialView,
                                            UiEventCoinsInfoView,
                                            UiPromotionBuySingleProductPopupView,
                                            UiPromotionBundleWithHighlightPopupView,
                                            UiBuyRuruvirPopupView,
                                            UiBuyThreeSeparateProductsPopupView,
                                            UiTwoBundlesPopupView,
                                            UiLoadingView,
                                            UiAgeConsentBackgroundView,
                                            UiAgeGateView,
                                            UiDataConsentAttInfoView,
                                            UiDataConsentWithBackgroundView,
                                            UiDataHandlingView,
                                            UiSeasonHuntInfoPopupView,
                                            UiWelcomeCityPopupView,
                                            UiFtueCloudSavePopupView,
                                            UiFtueConnectFbCollectDinoView,
                                            UiFtueFacebookView,
                                            UiFtueHoverboardsView,
                                            UiFtueMissionsView,
                                            UiFtueTokenBoxView,
                                            UiUpdateAppPopupView,
                                            UiRateTarnoxPlodersPopupView,
                                            UiMainMenuView,
                                            UiMainMenuCityView,
                                            UiMainMenuFtueView,
                                            UiDailyVideoPopupView,
                                            UiSettingsView,
                                            UiChangeLanguageView,
                                            UiChangeMusicView,
                                            UiChangeTopRunCountryView,
                                            UiChangeLanguagePopupView,
                                            UiDebugSettingsView,
                                            UiDebugSpawnSettingsView,
                                            UiDebugAchievementSettingsView,
                                            UiFacebookConnectPopupView,
                                            UiCityLoadingView,
                                            UiBoostsView,
                                            UiBoostsPopupView,
                                            UiStoreView,
                                            UiMiniStoreView,
                                            UiNonConsumableInspectPopupView,
                                            UiDeferredIapWindowPopupView,
                                            UiConsumableInspectPopupView,
                                            UiNotEnoughCoinsOrKeysView,
                                            UiNotEnoughOtherCurrencyView,
                                            UiNotEnoughEventCoinsView,
                                            UiMultiplierUpgradePopupView,
                                            UiCharactersPopupView,
                                            UiGetCharacterView,
                                            UiBoardsPopupView,
                                            UiGetBoardView,
                                            UiTopRunAndLeaderboardsView,
                                            UiGetResultView,
                                            UiMissionsView,
                                            UiMissionsInfoPopupView,
                                            UiMissionsOverlayView,
                                            UiAchievementsView,
                                            UiAchievementRewardView,
                                            UiChallengeAdRewardPopupView,
                                            UiChallengeStartedPopupView,
                                            UiGenericChallengePopupView,
                                            UiSelectCrewPopupView,
                                            UiMailboxView,
                                            UiMailboxPopupView,
                                            UiWordHuntView,
                                            UiSeasonHuntView,
                                            UiSeasonEndPopupView,
                                            UiSeasonHuntRewardView,
                                            UiSeasonHuntRewardBoardView,
                                            UiSeasonHuntRewardCharacterView,
                                            UiSeasonHuntRewardLootboxView,
                                            UiSkipSeasonTierView,
                                            UiNewSeasonHuntPopupView,
                                            UiRunView,
                                            UiPauseView,
                                            UiRunReviveView,
                                            UiRunReviveMultipleView,
                                            UiNewHighScoreView,
                                            UiEndRunView,
                                            UiOpenLootboxView,
                                            UiCelebrationView,
                                            UiCharacterEventRewardLootboxView,
                                            UiOfflineEarningsRewardedPopupView,
                                            UiSurpriseGiftRewardedPopupView,
                                            UiTimedRichesRewardedPopupView,
                                            UiTryItemRewardedPopupView,
                                            UiDialogWindowPopupView,
                                            UiEmptyView,
                                            UiInfoPopupView,
                                            UiClaimCalendarRewardView,
                                            UiCalendarPopupView,
                                            UiCrossPromoVideoPopupView,
                                            UiCrossPromoImagePopupView,
                                            UiVideoPopupView,
                                            UiWorldTourView,
                                            UiChallengeCompletedPopupView,
                                            UiDataProtectionPopupView};

} // namespace VORN::Tarnox::ViewConfigIds
