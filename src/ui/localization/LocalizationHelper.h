/*
 * Turns game ids into localized strings through a shared vocabulary of key parts. `Key` joins a
 * namespace, an entry and a field, any of which may be a constant or an id, and `Text` looks up
 * the result. The inline getters differ mainly in which parts they fix; the ones that fill in
 * arguments, choose a fallback or read game data are only declared. A function whose name ends in
 * `Key` returns a key and not a text, and so do the three revive getters for descriptions and
 * tooltips. Callers must keep the two apart, as both are plain strings.
 */
#pragma once

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Math.h"

namespace VORN::Tarnox {

// A scoped enum declared without an underlying type has `int`, so these can be passed by value
// with no definition in sight. The full definitions must keep that type.
enum class ChallengeKind;
enum class CurrencyType;
enum class HoverboardPowerType;
enum class ScoreMultiplierType;
// Used here only by reference or pointer, so the definitions are not needed.
struct BoardUpgradeIdentifier;
struct BoardVariationData;
struct MetaPlayer;
struct MissionData;
struct RewardItemData;

} // namespace VORN::Tarnox

/// Numbers as texts, in the current language.
namespace VORN::Tarnox::LocalizationExtensions {

/// Grouped as the current language does, without decimals.
std::string ToFormattedNumber(const FormatArgument& value);
/// "999", "12.345k", "1.5m".
std::string ToShortenNumber(int64_t value);

} // namespace VORN::Tarnox::LocalizationExtensions

/// The key scheme of the text tables: screens ask for texts by game id here, instead of writing keys themselves.
/// A key is "namespace.entry.field". A missing text is empty. Main thread only.
namespace VORN::Tarnox::LocalizationHelper {

// Namespaces: the first part of a key.
inline constexpr std::string_view NAMESPACE_CHARACTERS = "characters";
inline constexpr std::string_view NAMESPACE_BOARDS = "boards";
// Its entries are enumerator names such as "Keys", or a reward's own id, not the `ENTRY_` names
// used under products.
inline constexpr std::string_view NAMESPACE_CURRENCIES = "currencies";
inline constexpr std::string_view NAMESPACE_UI = "ui";
inline constexpr std::string_view NAMESPACE_MISSIONS = "missions";
inline constexpr std::string_view NAMESPACE_PRODUCTS = "products";
inline constexpr std::string_view NAMESPACE_COUNTRIES = "countries";
inline constexpr std::string_view NAMESPACE_DAILY_EVENTS = "dailyEvents";
inline constexpr std::string_view NAMESPACE_CITIES = "cities";
inline constexpr std::string_view NAMESPACE_ACHIEVEMENTS = "achievements";
inline constexpr std::string_view NAMESPACE_TROPHIES = "trophies";
inline constexpr std::string_view NAMESPACE_NOTIFICATIONS = "notifications";
// `IsLoadingTip` tests for this prefix without the dot, so another namespace that began with it
// would match too.
inline constexpr std::string_view NAMESPACE_LOADINGTIPS = "loadingTips";
inline constexpr std::string_view NAMESPACE_FTUE_POPUPS = "ftuePopups";

// Entries: the second part.
inline constexpr std::string_view ENTRY_RUN = "run";
inline constexpr std::string_view ENTRY_UI_FLOW = "flow";
inline constexpr std::string_view ENTRY_TOPRUN = "toprun";
inline constexpr std::string_view ENTRY_END_RUN = "endRun";
inline constexpr std::string_view ENTRY_SHORT_TEXTS = "shortTexts";
inline constexpr std::string_view ENTRY_LANGUAGE = "languages";
// Holds both the format that joins character and outfit and the unlock text that takes the joined
// name.
inline constexpr std::string_view ENTRY_UI_REWARD_DETAILS = "rewardDetails";
// Its fields are the results of `GetHoverboardPowerEntry`, as in "boards.defaultPowers.Jumper".
// Board ids stand at the same level of the key, so no board may have this id.
inline constexpr std::string_view ENTRY_BOARDS_POWERS = "defaultPowers";
inline constexpr std::string_view ENTRY_ACHIEVEMENTS = "achievements";
inline constexpr std::string_view ENTRY_STORE = "store";
inline constexpr std::string_view ENTRY_NOT_ENOUGH_OTHER_CURRENCY = "noCurrency";
inline constexpr std::string_view ENTRY_DROPDOWN = "dropdown";
// Used in two namespaces, "ui" and "notifications".
inline constexpr std::string_view ENTRY_COMMON = "common";
inline constexpr std::string_view ENTRY_UI_MONTHS = "months";
inline constexpr std::string_view ENTRY_WORD_HUNT = "wordHunt";
inline constexpr std::string_view ENTRY_SEASON_HUNT = "seasonHunt";
inline constexpr std::string_view ENTRY_DAILY_GIFT = "dailyGift";
inline constexpr std::string_view ENTRY_SAVE_CONFLICT = "saveConflict";
inline constexpr std::string_view ENTRY_DAILY_VIDEO = "dailyVideo";
inline constexpr std::string_view ENTRY_CHARACTER_FALLBACK = "characterFallback";
inline constexpr std::string_view ENTRY_REVIVE_COMMUNICATION = "reviveCommunication";
inline constexpr std::string_view ENTRY_CELEBRATION = "celebration";
inline constexpr std::string_view ENTRY_REWARDS = "rewards";
inline constexpr std::string_view ENTRY_TOKEN_BOX = "tokenBox";
// `GetCurrencyNameKey` lists these six by the numeric value of the currency, 1 to 6; the order
// there, not here, decides which is used.
inline constexpr std::string_view ENTRY_COINS = "coins";
inline constexpr std::string_view ENTRY_KEYS = "keys";
inline constexpr std::string_view ENTRY_HOVERBOARDS = "hoverboards";
inline constexpr std::string_view ENTRY_HEADSTARTS = "headStarts";
inline constexpr std::string_view ENTRY_SCOREBOOSTERS = "scoreBoosters";
inline constexpr std::string_view ENTRY_EVENTCOINS = "eventCoins";
// The day entries are event ids: this one gives "dailyEvents.mysteryMonday.fullName" through
// `GetEventFullNameKey`.
inline constexpr std::string_view ENTRY_MONDAY = "mysteryMonday";
inline constexpr std::string_view ENTRY_TUESDAY = "terrificTuesday";
inline constexpr std::string_view ENTRY_WEDNESDAY = "wildWednesday";
inline constexpr std::string_view ENTRY_THURSDAY = "characterThursday";
inline constexpr std::string_view ENTRY_FRIDAY = "fabulousFriday";
// Stands for two days, the first and the last in the list of `GetWeekDayEntry`.
inline constexpr std::string_view ENTRY_WEEKEND = "zodovEzuzavo";
inline constexpr std::string_view ENTRY_PROMOCODES = "promoCodes";

// Fields: the third part.
inline constexpr std::string_view FIELD_NAME = "name";
inline constexpr std::string_view FIELD_TITLE = "title";
inline constexpr std::string_view FIELD_DESCRIPTION = "description";
inline constexpr std::string_view FIELD_DESCRIPTION_CAP = "Description";
inline constexpr std::string_view FIELD_NUMBER_OF_COINS = "getNumCoins";
inline constexpr std::string_view FIELD_HEADER = "header";
inline constexpr std::string_view FIELD_HEADER_01 = "header_01";
inline constexpr std::string_view FIELD_HEADLINE = "headline";
inline constexpr std::string_view FIELD_FLAVOUR_TEXT = "flavorText";
inline constexpr std::string_view FIELD_FLAVOUR_SUBTEXT = "flavorSubText";
inline constexpr std::string_view FIELD_REWARD_TEXT = "rewardText";
inline constexpr std::string_view FIELD_REWARD_SUBTITLE = "rewardSubtitle";
inline constexpr std::string_view FIELD_UNLOCK_CHARACTER = "unlockCharacter";
inline constexpr std::string_view FIELD_CHARACTER_OUTFIT_FORMAT = "characterOutfitFormat";
inline constexpr std::string_view FIELD_NAME_IN_GAME = "nameInGame";
inline constexpr std::string_view FIELD_TOOLTIP_HEADER = "tooltip_header";
inline constexpr std::string_view FIELD_TOOLTIP_BODY = "tooltip_body";
inline constexpr std::string_view FIELD_HIGHSCORE = "highScore";
// The counterpart of `FIELD_NAME` in notification entries, for a body without a user; an entry
// used with an optional user needs both.
inline constexpr std::string_view FIELD_ANONYMOUS = "anonymous";
inline constexpr std::string_view FIELD_INACTIVITY = "inactivity";
inline constexpr std::string_view FIELD_APP_UPDATE = "appUpdate";
inline constexpr std::string_view FIELD_APP_START = "start";
// A plural text, unlike `FIELD_APP_START`: its form follows the number of tokens left.
inline constexpr std::string_view FIELD_APP_END = "end";
// Also the ending that `IsLoadingTip` looks for; the tip's giver stands beside it under
// `FIELD_USER`.
inline constexpr std::string_view FIELD_TIP = "tip";
inline constexpr std::string_view FIELD_USER = "user";
inline constexpr std::string_view FIELD_FULL_NAME = "fullName";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_CONFLICT = "error_409";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_GENERIC = "error_generic";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_EXPIRED = "expired";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_INVALID_PLATFORM = "invalidPlatform";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_SERVER_UNAVAILABLE = "serverUnavailable";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_INVALID_VERSION = "error_generic_alt";
inline constexpr std::string_view FIELD_MILESTONE_HEADER = "milestone_01_header";
inline constexpr std::string_view FIELD_MILESTONE_DESCRIPTION = "milestone_01_description";
inline constexpr std::string_view FIELD_CHALLENGE = "challenge";
inline constexpr std::string_view FIELD_LEAVING = "leaving";
inline constexpr std::string_view FIELD_LEAVING_EXTERNAL_LINK = "leaveAppExternalLink";

// Whole keys and formats.
inline constexpr std::string_view KeysValue = "currencies.Keys.rewardText";
// A format string in spite of its name: it is handed straight to `Format` and not looked up, so
// the "k", like the "m" below, is the same in all languages.
inline constexpr std::string_view CurrencyFormatKKey = "{0}k";
inline constexpr std::string_view CurrencyFormatMKey = "{0}m";
inline constexpr std::string_view MeKey = "ui.common.me";
// Takes the player's name at place 0; `MeKey` serves when there is no name.
inline constexpr std::string_view MeFormattedKey = "ui.common.leaderboardMe";
// Joins the parts with dots and checks nothing: "ui", "run" and "highScore" give
// "ui.run.highScore". A part that contains a dot would make the key look longer than three parts.
std::string Key(std::string_view space, std::string_view entry, std::string_view field);
std::string Text(std::string_view space, std::string_view entry, std::string_view field);
/// The text of a whole dotted key; empty when the language lacks it.
std::string Text(std::string_view key);
// `fallback` is the finished text, not a second key.
std::string GetStringWithFallback(std::string_view key, std::string fallback);

// Characters, boards and rewards.
inline std::string GetCharacterName(std::string_view characterId) {
    return Text(NAMESPACE_CHARACTERS, characterId, FIELD_NAME);
}
// The outfit id stands in the field's place, as in "characters.foo.bar". Outfits share that level
// with `FIELD_NAME`, so none may have the id "name".
inline std::string GetOutfitName(std::string_view characterId, std::string_view outfitId) {
    return Text(NAMESPACE_CHARACTERS, characterId, outfitId);
}
// Gives the text without filling it in; its arguments are the character's name, then the outfit's.
inline std::string GetCharacterOutfitFormat() {
    return Text(NAMESPACE_UI, ENTRY_UI_REWARD_DETAILS, FIELD_CHARACTER_OUTFIT_FORMAT);
}
inline std::string GetBoardName(std::string_view boardId) {
    return Text(NAMESPACE_BOARDS, boardId, FIELD_NAME);
}
inline std::string GetBoardDescription(std::string_view boardId) {
    return Text(NAMESPACE_BOARDS, boardId, FIELD_DESCRIPTION);
}
inline std::string GetAchievementTitle(std::string_view titleId) {
    return Text(NAMESPACE_ACHIEVEMENTS, titleId, FIELD_TITLE);
}
/// In the form for a goal of `goal`, which `target` shows.
std::string GetAchievementDescription(std::string_view descriptionId, int goal, std::string_view target);
// `tier` is a field of "ui.achievements", apart from the titles and descriptions in the
// "achievements" namespace.
inline std::string GetAchievementTierName(std::string_view tier) {
    return Text(NAMESPACE_UI, ENTRY_ACHIEVEMENTS, tier);
}

// Screens and places.
inline std::string GetCountryName(std::string_view countryID) {
    return Text(NAMESPACE_COUNTRIES, countryID, FIELD_NAME);
}
inline std::string GetLanguage(std::string_view languageId) {
    return Text(NAMESPACE_UI, ENTRY_LANGUAGE, languageId);
}
inline std::string GetUIFlowText(std::string_view statusId) {
    return Text(NAMESPACE_UI, ENTRY_UI_FLOW, statusId);
}
inline std::string GetUILeavingTitle() {
    return Text(NAMESPACE_UI, ENTRY_UI_FLOW, FIELD_LEAVING);
}
inline std::string GetUIGenericLeavingText() {
    return Text(NAMESPACE_UI, ENTRY_SHORT_TEXTS, FIELD_LEAVING_EXTERNAL_LINK);
}
inline std::string GetShortText(std::string_view textId) {
    return Text(NAMESPACE_UI, ENTRY_SHORT_TEXTS, textId);
}
inline std::string GetStoreText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_STORE, id);
}
inline std::string GetNotEnoughOtherCurrencyText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_NOT_ENOUGH_OTHER_CURRENCY, id);
}
// Unrelated to `GetChallengeDropdownKey`, whose keys lie under "ui.run".
inline std::string GetUIDropdownText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_DROPDOWN, id);
}
inline std::string GetCommonText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_COMMON, id);
}
inline std::string GetFtueText(std::string_view entry, std::string_view id) {
    return Text(NAMESPACE_FTUE_POPUPS, entry, id);
}
// Reads the general texts that `GetChallengeKey` falls back to, without trying a challenge's own.
inline std::string GetGenericChallengeText(std::string_view id) {
    return Text(NAMESPACE_UI, "challenge", id);
}

// Device notifications.
inline std::string GetNotificationTitle() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_COMMON, FIELD_TITLE);
}
inline std::string GetNotificationBodyInactivity() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_COMMON, FIELD_INACTIVITY);
}
inline std::string GetNotificationBodySeasonHuntStart() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_SEASON_HUNT, FIELD_APP_START);
}
inline std::string GetNotificationFallBackString() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_CHARACTER_FALLBACK, FIELD_NAME);
}

// Keys, for labels that look their text up themselves.
inline std::string GetEventFullNameKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_FULL_NAME);
}
inline std::string GetEventHeadlineKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_HEADLINE);
}
inline std::string GetEventDescriptionKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_DESCRIPTION);
}
inline std::string GetCelebrationKey(std::string_view id) {
    return Key(NAMESPACE_UI, ENTRY_CELEBRATION, id);
}
// The last resort of `GetChallengeDropdownKey`, so its text has to suit any challenge.
inline std::string GetMilestoneChallengeKey() {
    return Key(NAMESPACE_UI, ENTRY_RUN, "dropdownDailyChallengeReward");
}
inline std::string GetMilestoneLeaderboardKey() {
    return Key(NAMESPACE_UI, ENTRY_RUN, FIELD_HIGHSCORE);
}
inline std::string GetMilestoneTopRunKey() {
    return Key(NAMESPACE_UI, ENTRY_TOPRUN, FIELD_TITLE);
}
inline std::string GetReviveCommunicationKey(std::string_view id) {
    return Key(NAMESPACE_UI, ENTRY_REVIVE_COMMUNICATION, id);
}
// Returns a key, as do the two tooltip getters below, so the result must be looked up before it is
// shown.
std::string GetReviveCommunicationDescription(std::string_view challengeID);
std::string GetReviveBonusTooltipHeader(const RewardItemData& reward);
std::string GetReviveBonusTooltipBody(const RewardItemData& reward);
/// Empty, with a warning, for a type that is not sold.
std::string GetCurrencyNameKey(CurrencyType type);
/// The challenge's own key when the table has it, else the general one.
std::string GetChallengeKey(std::string_view challengeID, std::string_view id);
std::string GetChallengeDropdownKey(ChallengeKind kind, std::string_view challengeID);

// Players. A name that somebody chose is marked so that a rich-text label shows it as it is.
std::string GetUsername();
// For the player's own entry this is `GetUsername`; for others it is the chosen name, or one from
// a fixed list when there is none.
std::string GetMetaPlayerName(const MetaPlayer& player);

// Composed texts. An empty outfit means the character alone.
inline std::string ShortenValue(int64_t value) {
    return LocalizationExtensions::ToShortenNumber(value);
}
std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId = {});
std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId = {});
// The view refers to a constant, so it may be kept. It is empty for a type without an entry, such
// as value 0.
std::string_view GetHoverboardPowerEntry(HoverboardPowerType powerType);
// Gives the power's default name; the overload below prefers a variation's own.
std::string GetBoardPowerName(HoverboardPowerType powerType);
/// `variation` may be null.
std::string GetBoardPowerName(const BoardVariationData* variation);
// Needs the boards of the game data to be loaded; joins the board's name and the power's name with
// a space.
std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& id);
// The name as a product. `GetCurrencyRewardName` reads the "currencies" namespace instead and has
// no list of known types.
std::string GetCurrencyName(CurrencyType type);
std::string GetCurrencyRewardName(CurrencyType type);
// Fetched without arguments; `GetTokenCollectToUnlockText` fills in the same text.
std::string GetCurrencyRewardSubtitle(CurrencyType type);
std::string GetCurrencyRewardText(CurrencyType type, int value);
std::string GetCurrencyRewardText(CurrencyType type, std::string_view value);
std::string GetCurrencyValue(const RewardItemData& reward);
// An amount of 12345 appears as "12.345k", where `GetCurrencyValue` does not shorten it.
std::string GetShortenCurrencyValue(const RewardItemData& reward);
// Uses the fixed key `KeysValue`, while `GetCoinsValue` builds its key from the enumerator's name.
std::string GetKeysValue(int value);
std::string GetCoinsValue(int value);
// Empty for a reward that is not a powerup, a currency or one of four known boxes.
std::string GetReviveBonusName(const RewardItemData& reward);
std::string GetLootBoxDescription(const std::string& id);
std::string GetTrophyName(std::string_view id);
// `goalColor` tints only the goal's number within the sentence.
std::string GetMissionDescription(const MissionData& mission, Color goalColor);
std::string GetCityName(std::string_view cityID);
std::string GetUILeavingSocialNetwork(std::string_view name);
/// 1 to 12.
std::string GetMonthText(int month);
/// The id of that day's event.
std::string_view GetWeekDayEntry(DayOfWeek day);
// `type` does not change the result here; the next two tell the crew bonus from the other types.
std::string GetScoreMultiplierHeaderText(ScoreMultiplierType type);
std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type);
std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value);
// The kind's name becomes part of the entry: a kind "Foo" with id "title" reads
// "ui.challengeFoo.title".
std::string GetChallengeKindText(ChallengeKind kind, std::string_view id);
// Prefers the challenge's own text, then that of its kind; it does not go on to the general
// "challenge" entry as `GetChallengeKey` does.
std::string GetChallengeLockedText(ChallengeKind kind, std::string_view challengeID, std::string_view id);

// Bodies of device notifications. An empty user gives the anonymous form.
std::string GetNotificationBodySeasonHuntEnd(int tokensLeft);
std::string GetNotificationBodyTopRun(std::string_view user);
std::string GetNotificationBodyDailyGift(std::string_view user);
std::string GetNotificationBodyDailyVideo(std::string_view user);
// The reward goes in as the result of `GetNotificationRewardDescription`, which is empty for
// anything but a loot box or a currency.
std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward);
std::string GetNotificationRewardDescription(const RewardItemData& reward);

// Both fields are empty when there is no tip of the requested number.
struct LoadingTip {
    std::string Tip;
    std::string User; ///< Who gives it.
};
// Compares only the start and the end: "loadingTips.tip_07.tip" passes, while the matching "user"
// key does not.
bool IsLoadingTip(std::string_view key);
LoadingTip GetLoadingTip(int tipNumber);

} // namespace VORN::Tarnox::LocalizationHelper
