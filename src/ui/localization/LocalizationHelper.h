#pragma once

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Math.h"

namespace VORN::Tarnox {

enum class ChallengeKind;
enum class CurrencyType;
enum class HoverboardPowerType;
enum class ScoreMultiplierType;
struct BoardUpgradeIdentifier;
struct BoardVariationData;
struct MetaPlayer;
struct MissionData;
struct RewardItemData;

/// Grouped as the current language does, without decimals.
std::string ToFormattedNumber(const FormatArgument& value);
/// "999", "12.345k", "1.5m".
std::string ToShortenNumber(int64_t value);

} // namespace VORN::Tarnox

/// The key scheme of the text tables: screens ask for texts by game id here, instead of writing keys themselves.
/// A key is "namespace.entry.field". A missing text is empty. Main thread only.
namespace VORN::Tarnox::LocalizationHelper {

std::string Key(std::string_view space, std::string_view entry, std::string_view field);
std::string Text(std::string_view space, std::string_view entry, std::string_view field);
std::string GetStringWithFallback(std::string_view key, std::string fallback);

// Characters, boards and rewards.
inline std::string GetCharacterName(std::string_view characterId) {
    return Text("characters", characterId, "name");
}
inline std::string GetOutfitName(std::string_view characterId, std::string_view outfitId) {
    return Text("characters", characterId, outfitId);
}
inline std::string GetCharacterOutfitFormat() {
    return Text("ui", "rewardDetails", "characterOutfitFormat");
}
inline std::string GetBoardName(std::string_view boardId) {
    return Text("boards", boardId, "name");
}
inline std::string GetBoardDescription(std::string_view boardId) {
    return Text("boards", boardId, "description");
}
inline std::string GetAchievementTitle(std::string_view titleId) {
    return Text("achievements", titleId, "title");
}
inline std::string GetAchievementDescription(std::string_view descriptionId) {
    return Text("achievements", descriptionId, "description");
}
inline std::string GetAchievementTierName(std::string_view tier) {
    return Text("ui", "achievements", tier);
}

// Screens and places.
inline std::string GetCountryName(std::string_view countryID) {
    return Text("countries", countryID, "name");
}
inline std::string GetLanguage(std::string_view languageId) {
    return Text("ui", "languages", languageId);
}
inline std::string GetUIFlowText(std::string_view statusId) {
    return Text("ui", "flow", statusId);
}
inline std::string GetUILeavingTitle() {
    return Text("ui", "flow", "leaving");
}
inline std::string GetUIGenericLeavingText() {
    return Text("ui", "shortTexts", "leaveAppExternalLink");
}
inline std::string GetShortText(std::string_view textId) {
    return Text("ui", "shortTexts", textId);
}
inline std::string GetStoreText(std::string_view id) {
    return Text("ui", "store", id);
}
inline std::string GetNotEnoughOtherCurrencyText(std::string_view id) {
    return Text("ui", "noCurrency", id);
}
inline std::string GetUIDropdownText(std::string_view id) {
    return Text("ui", "dropdown", id);
}
inline std::string GetCommonText(std::string_view id) {
    return Text("ui", "common", id);
}
inline std::string GetFtueText(std::string_view entry, std::string_view id) {
    return Text("ftuePopups", entry, id);
}
inline std::string GetGenericChallengeText(std::string_view id) {
    return Text("ui", "challenge", id);
}

// Device notifications.
inline std::string GetNotificationTitle() {
    return Text("notifications", "common", "title");
}
inline std::string GetNotificationBodyInactivity() {
    return Text("notifications", "common", "inactivity");
}
inline std::string GetNotificationBodySeasonHuntStart() {
    return Text("notifications", "seasonHunt", "start");
}
inline std::string GetNotificationFallBackString() {
    return Text("notifications", "characterFallback", "name");
}

// Keys, for labels that look their text up themselves.
inline std::string GetEventFullNameKey(std::string_view eventId) {
    return Key("dailyEvents", eventId, "fullName");
}
inline std::string GetEventHeadlineKey(std::string_view eventId) {
    return Key("dailyEvents", eventId, "headline");
}
inline std::string GetEventDescriptionKey(std::string_view eventId) {
    return Key("dailyEvents", eventId, "description");
}
inline std::string GetCelebrationKey(std::string_view id) {
    return Key("ui", "celebration", id);
}
inline std::string GetMilestoneChallengeKey() {
    return Key("ui", "run", "dropdownDailyChallengeReward");
}
inline std::string GetMilestoneLeaderboardKey() {
    return Key("ui", "run", "highScore");
}
inline std::string GetMilestoneTopRunKey() {
    return Key("ui", "toprun", "title");
}
inline std::string GetReviveCommunicationKey(std::string_view id) {
    return Key("ui", "reviveCommunication", id);
}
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
std::string GetMetaPlayerName(const MetaPlayer& player);

// Composed texts. An empty outfit means the character alone.
inline std::string ShortenValue(int64_t value) {
    return ToShortenNumber(value);
}
std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId = {});
std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId = {});
std::string_view GetHoverboardPowerEntry(HoverboardPowerType powerType);
std::string GetBoardPowerName(HoverboardPowerType powerType);
/// `variation` may be null.
std::string GetBoardPowerName(const BoardVariationData* variation);
std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& id);
std::string GetCurrencyName(CurrencyType type);
std::string GetCurrencyRewardName(CurrencyType type);
std::string GetCurrencyRewardSubtitle(CurrencyType type);
std::string GetCurrencyRewardText(CurrencyType type, int value);
std::string GetCurrencyRewardText(CurrencyType type, std::string_view value);
std::string GetCurrencyValue(const RewardItemData& reward);
std::string GetShortenCurrencyValue(const RewardItemData& reward);
std::string GetKeysValue(int value);
std::string GetCoinsValue(int value);
std::string GetReviveBonusName(const RewardItemData& reward);
std::string GetLootBoxDescription(const std::string& id);
std::string GetTrophyName(std::string_view id);
std::string GetMissionDescription(const MissionData& mission, Color goalColor);
std::string GetCityName(std::string_view cityID);
std::string GetUILeavingSocialNetwork(std::string_view name);
/// 1 to 12.
std::string GetMonthText(int month);
/// The id of that day's event.
std::string_view GetWeekDayEntry(DayOfWeek day);
std::string GetScoreMultiplierHeaderText(ScoreMultiplierType type);
std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type);
std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value);
std::string GetChallengeKindText(ChallengeKind kind, std::string_view id);
std::string GetChallengeLockedText(ChallengeKind kind, std::string_view challengeID, std::string_view id);

// Bodies of device notifications. An empty user gives the anonymous form.
std::string GetNotificationBodySeasonHuntEnd(int tokensLeft);
std::string GetNotificationBodyTopRun(std::string_view user);
std::string GetNotificationBodyDailyGift(std::string_view user);
std::string GetNotificationBodyDailyVideo(std::string_view user);
std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward);
std::string GetNotificationRewardDescription(const RewardItemData& reward);

struct LoadingTip {
    std::string Tip;
    std::string User; ///< Who gives it.
};
bool IsLoadingTip(std::string_view key);
LoadingTip GetLoadingTip(int tipNumber);

} // namespace VORN::Tarnox::LocalizationHelper
