#include "ui/localization/LocalizationHelper.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Text.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/content/KeyReference.h"
#include "records/crew/BoardData.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardItemData.h"
#include "records/events/MissionsData.h"
#include "records/profile/IdentityModel.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

std::string ToFormattedNumber(const FormatArgument& value) {
    return AppManagers::Localization().FormatNumber(value);
}

std::string ToShortenNumber(int64_t value) {
    if (value < 1000)
        return ToFormattedNumber(value);
    return value < 1'000'000 ? Format("{0}k", value / 1e3f) : Format("{0}m", value / 1e6f);
}

namespace LocalizationHelper {
namespace {

/// For leaderboard players who have no name.
constexpr std::array<std::string_view, 100> FakeNames = {
    "Abby",   "Adam",   "Alex",   "Alice", "Amber",  "Amy",    "Andy",   "Anna",    "Archie", "Ava",
    "Bella",  "Ben",    "Beth",   "Billy", "Bonnie", "Callum", "Cara",   "Charlie", "Chloe",  "Colin",
    "Daisy",  "Dan",    "David",  "Dora",  "Dylan",  "Eddie",  "Eliza",  "Ella",    "Emma",   "Eric",
    "Ethan",  "Eve",    "Faye",   "Felix", "Finn",   "Flora",  "Freya",  "Gavin",   "Gemma",  "George",
    "Grace",  "Hannah", "Harvey", "Hazel", "Henry",  "Holly",  "Hugo",   "Ian",     "Iris",   "Isaac",
    "Ivy",    "James",  "Jenny",  "Joel",  "Josie",  "Julia",  "Kate",   "Kevin",   "Kit",    "Laura",
    "Leo",    "Lewis",  "Lily",   "Luke",  "Maisie", "Martin", "Max",    "Megan",   "Mia",    "Molly",
    "Nathan", "Nina",   "Noah",   "Olive", "Oscar",  "Owen",   "Paige",  "Peter",   "Phoebe", "Poppy",
    "Quinn",  "Rachel", "Robin",  "Rory",  "Rose",   "Ruby",   "Ryan",   "Sally",   "Sam",    "Simon",
    "Sophie", "Tess",   "Theo",   "Toby",  "Tom",    "Vera",   "Victor", "Wendy",   "Will",   "Zack"};

const LocalizationManager& Texts() {
    return AppManagers::Localization();
}

template <class... Args>
std::string Composed(std::string_view space, std::string_view entry, std::string_view field, const Args&... args) {
    return Texts().FormatString(Key(space, entry, field), args...);
}

/// Only "<" is set apart, so that the name cannot end the literal stretch itself.
std::string Literally(std::string_view name) {
    return Replace(name, "<", "<noparse><</noparse>");
}

std::string CharacterWithOutfit(std::string_view characterId, std::string_view outfitId) {
    if (outfitId.empty())
        return GetCharacterName(characterId);
    return Composed("ui", "rewardDetails", "characterOutfitFormat", GetCharacterName(characterId),
                    GetOutfitName(characterId, outfitId));
}

template <class... Args>
std::string NotificationBody(std::string_view entry, std::string_view user, const Args&... args) {
    return user.empty() ? Composed("notifications", entry, "anonymous", args...)
                        : Composed("notifications", entry, "name", user, args...);
}

template <size_t Count, class Enum>
std::string_view EntryAt(const std::string_view (&entries)[Count], Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < Count ? entries[index] : "";
}

bool IsCrewBonus(ScoreMultiplierType type) {
    return EnumName(type) == "BonusCrewMultiplier";
}

} // namespace

std::string Key(std::string_view space, std::string_view entry, std::string_view field) {
    return fmt::format("{}.{}.{}", space, entry, field);
}

std::string Text(std::string_view space, std::string_view entry, std::string_view field) {
    return Texts().GetString(space, entry, field);
}

std::string GetStringWithFallback(std::string_view key, std::string fallback) {
    return Texts().GetOrDefault(key, std::move(fallback));
}

std::string GetReviveCommunicationDescription(std::string_view challengeID) {
    return GetReviveCommunicationKey(fmt::format("{}Description", challengeID));
}

std::string GetReviveBonusTooltipHeader(const RewardItemData& reward) {
    return Key("products", reward.ID, "tooltip_header");
}

std::string GetReviveBonusTooltipBody(const RewardItemData& reward) {
    return Key("products", reward.ID, "tooltip_body");
}

std::string GetCurrencyNameKey(CurrencyType type) {
    const std::string_view entry =
        EntryAt({"", "coins", "keys", "hoverboards", "headStarts", "scoreBoosters", "eventCoins"}, type);
    if (!entry.empty())
        return Key("products", entry, "name");
    EngineLog::Warning(Format("Could not find a localization entry for currency type {0}", type));
    return {};
}

std::string GetChallengeKey(std::string_view challengeID, std::string_view id) {
    const std::string own = Key("ui", challengeID, id);
    return Texts().HasKey(own) ? own : Key("ui", "challenge", id);
}

std::string GetChallengeDropdownKey(ChallengeKind kind, std::string_view challengeID) {
    for (const std::string& name : {std::string(challengeID), EnumName(kind)}) {
        if (std::string key = Key("ui", "run", name + "Dropdown"); Texts().HasKey(key))
            return key;
    }
    return GetMilestoneChallengeKey();
}

std::string GetUsername() {
    const std::string& name = AppManagers::Profiles().Current->Identity->Name;
    return name.empty() ? GetCommonText("me") : Composed("ui", "common", "leaderboardMe", Literally(name));
}

std::string GetMetaPlayerName(const MetaPlayer& player) {
    if (player.IsMe)
        return GetUsername();
    const std::string name = player.GetName();
    return name.empty() ? std::string(FakeNames[static_cast<size_t>(player.FakeDataIndex) % FakeNames.size()])
                        : Literally(name);
}

std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId) {
    return Composed("ui", "rewardDetails", "unlockCharacter", CharacterWithOutfit(characterId, outfitId));
}

std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId) {
    return Composed("currencies", EnumName(type), "rewardSubtitle", ToFormattedNumber(missingTokens),
                    CharacterWithOutfit(characterId, outfitId));
}

std::string_view GetHoverboardPowerEntry(HoverboardPowerType powerType) {
    return EntryAt({"", "Jumper", "Lowrider", "HighSpeed", "Speed", "DoubleJump", "Glider", "Teleport", "Vanity"},
                   powerType);
}

std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& id) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(id.Board);
    const Shared<BoardVariationData> variation = board ? board->GetVariationData(id.Upgrade) : nullptr;
    return GetBoardName(id.Board) + " " + GetBoardPowerName(variation.get());
}

std::string GetBoardPowerName(HoverboardPowerType powerType) {
    return Text("boards", "defaultPowers", GetHoverboardPowerEntry(powerType));
}

std::string GetBoardPowerName(const BoardVariationData* variation) {
    if (!variation)
        return {};
    return variation->Name.empty() ? GetBoardPowerName(variation->PowerType) : Texts().GetString(variation->Name);
}

std::string GetCurrencyName(CurrencyType type) {
    return Texts().GetString(GetCurrencyNameKey(type));
}

std::string GetCurrencyRewardName(CurrencyType type) {
    return Text("currencies", EnumName(type), "name");
}

std::string GetCurrencyRewardSubtitle(CurrencyType type) {
    return Text("currencies", EnumName(type), "rewardSubtitle");
}

std::string GetCurrencyRewardText(CurrencyType type, int value) {
    return GetCurrencyRewardText(type, ToFormattedNumber(value));
}

std::string GetCurrencyRewardText(CurrencyType type, std::string_view value) {
    return Composed("currencies", EnumName(type), "rewardText", value);
}

std::string GetCurrencyValue(const RewardItemData& reward) {
    return GetCurrencyRewardText(reward.GetCurrencyType(), reward.Value);
}

std::string GetShortenCurrencyValue(const RewardItemData& reward) {
    return GetCurrencyRewardText(reward.GetCurrencyType(), ShortenValue(reward.Value));
}

std::string GetKeysValue(int value) {
    return GetCurrencyRewardText(CurrencyType::Keys, value);
}

std::string GetCoinsValue(int value) {
    return GetCurrencyRewardText(CurrencyType::Coins, value);
}

std::string GetReviveBonusName(const RewardItemData& reward) {
    static constexpr std::pair<std::string_view, std::string_view> BoxKeys[] = {
        {"super_mystery_box", "ui.rewards.superMysteryBox"},
        {"mystery_box", "ui.rewards.mysteryBox"},
        {"mini_mystery_box", "ui.rewards.miniMysteryBox"},
        {"tokenBox", "products.tokenBox.name"}};

    if (reward.Type == RewardType::Powerup)
        return Text("products", reward.ID,
                    reward.ID == "hoverboard" || reward.ID == "headstart" ? "name" : "nameInGame");
    if (reward.Type == RewardType::Currency) {
        return reward.Value > 0 ? Composed("currencies", reward.ID, "rewardText", reward.Value)
                                : Text("currencies", reward.ID, "rewardText");
    }
    for (const auto& [id, key] : BoxKeys) {
        if (reward.Type == RewardType::LootBox && reward.ID == id)
            return Texts().GetString(key);
    }
    return {};
}

std::string GetLootBoxDescription(const std::string& id) {
    const auto box = KeyReference<LootBoxData>::Get(id);
    return box ? Texts().GetString(box->Name) : "";
}

std::string GetTrophyName(std::string_view id) {
    return Text("trophies", Replace(id, ".", "_"), "name");
}

std::string GetMissionDescription(const MissionData& mission, Color goalColor) {
    return Composed("missions", Format("{0}_{1}", mission.Target, mission.Condition), "description",
                    Format("<color=#{0}>{1}</color>", goalColor.ToHex(), mission.Goal));
}

std::string GetCityName(std::string_view cityID) {
    return Text("cities", ToLower(cityID), "name");
}

std::string GetUILeavingSocialNetwork(std::string_view name) {
    return Replace(GetShortText("leaveAppSocialNetwork"), "{0}", name);
}

std::string GetMonthText(int month) {
    return Texts().GetMonthText(month);
}

std::string_view GetWeekDayEntry(DayOfWeek day) {
    return EntryAt({"zodovEzuzavo", "mysteryMonday", "terrificTuesday", "wildWednesday", "characterThursday",
                    "fabulousFriday", "zodovEzuzavo"},
                   day);
}

std::string GetScoreMultiplierHeaderText(ScoreMultiplierType) {
    return Text("ui", "celebration", "permanent_mission_set_multiplier_header");
}

std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type) {
    return Text("ui", "celebration", IsCrewBonus(type) ? "score_multiplier_subtitle_2" : "score_multiplier_subtitle_1");
}

std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value) {
    return Composed("ui", "celebration",
                    IsCrewBonus(type) ? "crew_bonus_multiplier_description"
                                      : "permanent_mission_set_multiplier_description",
                    value);
}

std::string GetChallengeKindText(ChallengeKind kind, std::string_view id) {
    return Text("ui", "challenge" + EnumName(kind), id);
}

std::string GetChallengeLockedText(ChallengeKind kind, std::string_view challengeID, std::string_view id) {
    return GetStringWithFallback(Key("ui", challengeID, id), GetChallengeKindText(kind, id));
}

std::string GetNotificationBodySeasonHuntEnd(int tokensLeft) {
    return Composed("notifications", "seasonHunt", "end", tokensLeft);
}

std::string GetNotificationBodyTopRun(std::string_view user) {
    return NotificationBody("toprun", user);
}

std::string GetNotificationBodyDailyGift(std::string_view user) {
    return NotificationBody("dailyGift", user);
}

std::string GetNotificationBodyDailyVideo(std::string_view user) {
    return NotificationBody("dailyVideo", user);
}

std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward) {
    return NotificationBody("wordHunt", user, GetNotificationRewardDescription(reward));
}

std::string GetNotificationRewardDescription(const RewardItemData& reward) {
    if (reward.Type == RewardType::LootBox)
        return GetLootBoxDescription(reward.ID);
    return reward.IsCurrency() ? GetCurrencyValue(reward) : "";
}

bool IsLoadingTip(std::string_view key) {
    return key.starts_with("loadingTips") && key.ends_with("tip");
}

LoadingTip GetLoadingTip(int tipNumber) {
    const std::string entry = Format("tip_{0:00}", tipNumber);
    if (!Texts().HasKey(Key("loadingTips", entry, "tip")))
        return {};
    return {Text("loadingTips", entry, "tip"), Text("loadingTips", entry, "user")};
}

} // namespace LocalizationHelper
} // namespace VORN::Tarnox
