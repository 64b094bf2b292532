/*
 * Builds table keys from game ids and enum names and asks the localization manager for their text,
 * filling in names, numbers and plural forms on the way. Plain texts come through `Text`, those
 * with arguments mostly through `Composed`, and plural ones through `FormatPlural`; some functions
 * return only the key, for the caller to look up. The two player name getters pass chosen names
 * through `Literally`. Nothing is cached here: the manager, the profile and the game data are
 * reached on each call, so they must be set up before the functions that need them run.
 */
#include "ui/localization/LocalizationHelper.h"

#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Text.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/accounts/MetaPlayer.h"
#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardVariationData.h"
#include "records/crew/HoverboardPower.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardItemData.h"
#include "records/events/MissionData.h"
#include "records/events/MissionsData.h"
#include "records/profile/IdentityModel.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace LocalizationExtensions {

std::string ToFormattedNumber(const FormatArgument& value) {
    return AppManagers::Localization().FormatNumber(value);
}

// Values below 1000 include all negative ones, so -5000 is written out in full. The division is
// done in float, which keeps about seven digits: 12345 gives 12.345 and 1500000 gives 1.5.
std::string ToShortenNumber(int64_t value) {
    if (value < 1000)
        return ToFormattedNumber(value);
    return value < 1'000'000 ? Format(LocalizationHelper::CurrencyFormatKKey, value / 1e3f)
                             : Format(LocalizationHelper::CurrencyFormatMKey, value / 1e6f);
}

} // namespace LocalizationExtensions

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

// The arguments fill the numbered places of the text in the order given, so changing that order
// means changing the tables too.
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
    // Place 0 is the character and place 1 the outfit.
    return Composed(NAMESPACE_UI, ENTRY_UI_REWARD_DETAILS, FIELD_CHARACTER_OUTFIT_FORMAT, GetCharacterName(characterId),
                    GetOutfitName(characterId, outfitId));
}

// The named form puts the user at place 0 and moves the rest up by one. For the word hunt, the
// reward is place 1 there but place 0 in the anonymous text.
template <class... Args>
std::string NotificationBody(std::string_view entry, std::string_view user, const Args&... args) {
    return user.empty() ? Composed(NAMESPACE_NOTIFICATIONS, entry, FIELD_ANONYMOUS, args...)
                        : Composed(NAMESPACE_NOTIFICATIONS, entry, FIELD_NAME, user, args...);
}

// `Count` is deduced from the braced list, whose order must follow the numeric values of the enum.
// A value past the end gives an empty view, and so does a negative one, since the cast makes it
// huge. The temporary array ends with the calling expression, but the views in it refer to
// constants that last.
template <size_t Count, class Enum>
std::string_view EntryAt(const std::string_view (&entries)[Count], Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < Count ? entries[index] : "";
}

// Told apart by the enumerator's name, so renaming it would quietly switch the crew texts to the
// general ones.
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

std::string Text(std::string_view key) {
    return Texts().GetString(key);
}

std::string GetStringWithFallback(std::string_view key, std::string fallback) {
    return Texts().GetOrDefault(key, std::move(fallback));
}

// Only the key is built: id "foo" gives "ui.reviveCommunication.fooDescription".
std::string GetReviveCommunicationDescription(std::string_view challengeID) {
    return GetReviveCommunicationKey(fmt::format("{}Description", challengeID));
}

std::string GetReviveBonusTooltipHeader(const RewardItemData& reward) {
    return Key(NAMESPACE_PRODUCTS, reward.ID, FIELD_TOOLTIP_HEADER);
}

std::string GetReviveBonusTooltipBody(const RewardItemData& reward) {
    return Key(NAMESPACE_PRODUCTS, reward.ID, FIELD_TOOLTIP_BODY);
}

std::string GetCurrencyNameKey(CurrencyType type) {
    // Value 0 has no entry and ends in the warning below; value 1 gives "products.coins.name".
    const std::string_view entry = EntryAt(
        {"", ENTRY_COINS, ENTRY_KEYS, ENTRY_HOVERBOARDS, ENTRY_HEADSTARTS, ENTRY_SCOREBOOSTERS, ENTRY_EVENTCOINS},
        type);
    if (!entry.empty())
        return Key(NAMESPACE_PRODUCTS, entry, FIELD_NAME);
    EngineLog::Warning(Format("Could not find a localization entry for currency type {0}", type));
    return {};
}

std::string GetChallengeKey(std::string_view challengeID, std::string_view id) {
    // For "foo" and "title", "ui.foo.title" is tried first; "ui.challenge.title" is then returned
    // without a check that it exists.
    const std::string own = Key(NAMESPACE_UI, challengeID, id);
    return Texts().HasKey(own) ? own : Key(NAMESPACE_UI, "challenge", id);
}

std::string GetChallengeDropdownKey(ChallengeKind kind, std::string_view challengeID) {
    // Tries the challenge's id, then the name of its kind, and ends at the shared milestone key.
    // Id "foo" is tried as "ui.run.fooDropdown".
    for (const std::string& name : {std::string(challengeID), EnumName(kind)}) {
        if (std::string key = Key(NAMESPACE_UI, ENTRY_RUN, name + "Dropdown"); Texts().HasKey(key))
            return key;
    }
    return GetMilestoneChallengeKey();
}

std::string GetUsername() {
    // A current profile with an identity must exist by the time this is called.
    const std::string& name = AppManagers::Profiles().Current->Identity->Name;
    return name.empty() ? Texts().GetString(MeKey) : Texts().FormatString(MeFormattedKey, Literally(name));
}

std::string GetMetaPlayerName(const MetaPlayer& player) {
    if (player.IsMe)
        return GetUsername();
    const std::string name = player.GetName(*AppManagers::Profiles().Current->Identity);
    // The cast turns a negative index into a large one and the remainder keeps it within the 100
    // names: 205 gives entry 5. A player whose index stays the same keeps the same name.
    return name.empty() ? std::string(FakeNames[static_cast<size_t>(player.FakeDataIndex) % FakeNames.size()])
                        : Literally(name);
}

std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId) {
    return Composed(NAMESPACE_UI, ENTRY_UI_REWARD_DETAILS, FIELD_UNLOCK_CHARACTER,
                    CharacterWithOutfit(characterId, outfitId));
}

std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId) {
    // Place 0 takes the grouped amount, place 1 the character with the outfit, if one is given.
    return Composed(NAMESPACE_CURRENCIES, EnumName(type), FIELD_REWARD_SUBTITLE,
                    LocalizationExtensions::ToFormattedNumber(missingTokens),
                    CharacterWithOutfit(characterId, outfitId));
}

std::string_view GetHoverboardPowerEntry(HoverboardPowerType powerType) {
    return EntryAt({"", "Jumper", "Lowrider", "HighSpeed", "Speed", "DoubleJump", "Glider", "Teleport", "Vanity"},
                   powerType);
}

std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& id) {
    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(id.Board);
    // An unknown board leaves the variation null, which `GetBoardPowerName` turns into an empty
    // string; the result is then the board's name and the space.
    const Shared<BoardVariationData> variation = board ? board->GetVariationData(id.Upgrade) : nullptr;
    return GetBoardName(id.Board) + " " + GetBoardPowerName(variation.get());
}

std::string GetBoardPowerName(HoverboardPowerType powerType) {
    return Text(NAMESPACE_BOARDS, ENTRY_BOARDS_POWERS, GetHoverboardPowerEntry(powerType));
}

std::string GetBoardPowerName(const BoardVariationData* variation) {
    if (!variation)
        return {};
    // A variation's `Name` is a whole key and wins over the default text of its power.
    return variation->Name.empty() ? GetBoardPowerName(variation->PowerType) : Texts().GetString(variation->Name);
}

std::string GetCurrencyName(CurrencyType type) {
    // Goes by the product entry, while the reward texts below go by the enumerator's name:
    // "products.coins.name" against "currencies.Coins.name".
    return Texts().GetString(GetCurrencyNameKey(type));
}

std::string GetCurrencyRewardName(CurrencyType type) {
    return Text(NAMESPACE_CURRENCIES, EnumName(type), FIELD_NAME);
}

std::string GetCurrencyRewardSubtitle(CurrencyType type) {
    return Text(NAMESPACE_CURRENCIES, EnumName(type), FIELD_REWARD_SUBTITLE);
}

std::string GetCurrencyRewardText(CurrencyType type, int value) {
    return GetCurrencyRewardText(type, LocalizationExtensions::ToFormattedNumber(value));
}

// `value` goes in as it is, so callers pass it already grouped or shortened.
std::string GetCurrencyRewardText(CurrencyType type, std::string_view value) {
    return Composed(NAMESPACE_CURRENCIES, EnumName(type), FIELD_REWARD_TEXT, value);
}

std::string GetCurrencyValue(const RewardItemData& reward) {
    return GetCurrencyRewardText(reward.GetCurrencyType(), reward.Value);
}

std::string GetShortenCurrencyValue(const RewardItemData& reward) {
    return GetCurrencyRewardText(reward.GetCurrencyType(), ShortenValue(reward.Value));
}

std::string GetKeysValue(int value) {
    return Texts().FormatString(KeysValue, LocalizationExtensions::ToFormattedNumber(value));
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

    // These two ids use "name"; the other powerups use "nameInGame".
    if (reward.Type == RewardType::Powerup)
        return Text(NAMESPACE_PRODUCTS, reward.ID,
                    reward.ID == "hoverboard" || reward.ID == "headstart" ? FIELD_NAME : FIELD_NAME_IN_GAME);
    if (reward.Type == RewardType::Currency) {
        // The entry is the reward's own id here, not the enumerator's name. With a value of 0 or
        // less the text is fetched without an amount.
        return reward.Value > 0 ? Composed(NAMESPACE_CURRENCIES, reward.ID, FIELD_REWARD_TEXT, reward.Value)
                                : Text(NAMESPACE_CURRENCIES, reward.ID, FIELD_REWARD_TEXT);
    }
    // The box keys follow no common pattern, so each id is paired with its own. An unlisted box,
    // or another type of reward, falls through to the empty string.
    for (const auto& [id, key] : BoxKeys) {
        if (reward.Type == RewardType::LootBox && reward.ID == id)
            return Texts().GetString(key);
    }
    return {};
}

std::string GetLootBoxDescription(const std::string& id) {
    // The text comes from the box's `Name`, used as a whole key; an unknown id gives an empty
    // string.
    const auto box = KeyReference<LootBoxData>::Get(id);
    return box ? Texts().GetString(box->Name) : "";
}

std::string GetTrophyName(std::string_view id) {
    // Dots separate the parts of a key, so those inside the id become underscores: "a.b" gives
    // "trophies.a_b.name".
    return Text(NAMESPACE_TROPHIES, Replace(id, ".", "_"), FIELD_NAME);
}

std::string GetAchievementDescription(std::string_view descriptionId, int goal, std::string_view target) {
    return Texts().FormatPlural(Key(NAMESPACE_ACHIEVEMENTS, descriptionId, FIELD_DESCRIPTION), goal, target);
}

std::string GetMissionDescription(const MissionData& mission, Color goalColor) {
    // The goal is passed twice: as a number it picks the plural form, as coloured text it fills
    // the place. The key joins target and condition, as in "missions.A_B.description".
    return Texts().FormatPlural(
        Key(NAMESPACE_MISSIONS, Format("{0}_{1}", mission.Target, mission.Condition), FIELD_DESCRIPTION), mission.Goal,
        UIHelper::ColorText(Format("{0}", mission.Goal), goalColor));
}

std::string GetCityName(std::string_view cityID) {
    return Text(NAMESPACE_CITIES, ToLower(cityID), FIELD_NAME);
}

std::string GetUILeavingSocialNetwork(std::string_view name) {
    // Plain replacement rather than formatting, so braces inside the name have no special meaning.
    return Replace(GetShortText("leaveAppSocialNetwork"), "{0}", name);
}

std::string GetMonthText(int month) {
    return Texts().GetMonthText(month);
}

std::string_view GetWeekDayEntry(DayOfWeek day) {
    // Positions 0 and 6 share the weekend entry; 1 to 5 run from Monday to Friday.
    return EntryAt(
        {ENTRY_WEEKEND, ENTRY_MONDAY, ENTRY_TUESDAY, ENTRY_WEDNESDAY, ENTRY_THURSDAY, ENTRY_FRIDAY, ENTRY_WEEKEND},
        day);
}

std::string GetScoreMultiplierHeaderText(ScoreMultiplierType) {
    return Text(NAMESPACE_UI, ENTRY_CELEBRATION, "permanent_mission_set_multiplier_header");
}

std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type) {
    return Text(NAMESPACE_UI, ENTRY_CELEBRATION,
                IsCrewBonus(type) ? "score_multiplier_subtitle_2" : "score_multiplier_subtitle_1");
}

std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value) {
    return Composed(NAMESPACE_UI, ENTRY_CELEBRATION,
                    IsCrewBonus(type) ? "crew_bonus_multiplier_description"
                                      : "permanent_mission_set_multiplier_description",
                    value);
}

std::string GetChallengeKindText(ChallengeKind kind, std::string_view id) {
    return Text(NAMESPACE_UI, "challenge" + EnumName(kind), id);
}

std::string GetChallengeLockedText(ChallengeKind kind, std::string_view challengeID, std::string_view id) {
    // The kind's text is looked up even when the challenge has its own, since arguments are
    // evaluated before the call.
    return GetStringWithFallback(Key(NAMESPACE_UI, challengeID, id), GetChallengeKindText(kind, id));
}

std::string GetNotificationBodySeasonHuntEnd(int tokensLeft) {
    // The first `tokensLeft` picks the plural form, the second fills the text.
    return Texts().FormatPlural(Key(NAMESPACE_NOTIFICATIONS, ENTRY_SEASON_HUNT, FIELD_APP_END), tokensLeft, tokensLeft);
}

std::string GetNotificationBodyTopRun(std::string_view user) {
    return NotificationBody(ENTRY_TOPRUN, user);
}

std::string GetNotificationBodyDailyGift(std::string_view user) {
    return NotificationBody(ENTRY_DAILY_GIFT, user);
}

std::string GetNotificationBodyDailyVideo(std::string_view user) {
    return NotificationBody(ENTRY_DAILY_VIDEO, user);
}

std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward) {
    return NotificationBody(ENTRY_WORD_HUNT, user, GetNotificationRewardDescription(reward));
}

std::string GetNotificationRewardDescription(const RewardItemData& reward) {
    if (reward.Type == RewardType::LootBox)
        return GetLootBoxDescription(reward.ID);
    return reward.IsCurrency() ? GetCurrencyValue(reward) : "";
}

bool IsLoadingTip(std::string_view key) {
    return key.starts_with(NAMESPACE_LOADINGTIPS) && key.ends_with(FIELD_TIP);
}

LoadingTip GetLoadingTip(int tipNumber) {
    // Padded to two digits: 7 gives "tip_07", and 12 gives "tip_12".
    const std::string entry = Format("tip_{0:00}", tipNumber);
    // Only the tip's own text is required; a tip without a user text is still returned, with that
    // field empty.
    if (!Texts().HasKey(Key(NAMESPACE_LOADINGTIPS, entry, FIELD_TIP)))
        return {};
    return {Text(NAMESPACE_LOADINGTIPS, entry, FIELD_TIP), Text(NAMESPACE_LOADINGTIPS, entry, FIELD_USER)};
}

} // namespace LocalizationHelper
} // namespace VORN::Tarnox
