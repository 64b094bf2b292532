/*
 * Builds a new profile from a save of the partner era. `ToProfileModel` starts with every model at
 * its defaults, sets the simple fields itself and leaves wallet, crew, missions and achievements
 * to helpers that write straight into the models. Old ids go through the mapping tables, and those
 * of characters, boards and achievements are then looked up in the game data, which must be
 * available by then. An id that cannot be resolved is skipped, so the rest of the save is still
 * imported.
 */
#include "content/gamedata/GameDataManager.h"
#include "core/EngineLog.h"
#include "core/Guid.h"
#include "profile/imports/MorveDataMappings.h"
#include "profile/imports/ProfileImports.h"
#include "records/AppCore.h"
#include "records/app/RateAppModel.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/crew/OutfitData.h"
#include "records/crew/OwnedBoardEntry.h"
#include "records/crew/OwnedCharacterState.h"
#include "records/economy/ShopModel.h"
#include "records/economy/WalletModel.h"
#include "records/events/AchievementData.h"
#include "records/events/AchievementDataCollection.h"
#include "records/events/AchievementState.h"
#include "records/events/AchievementsModel.h"
#include "records/events/MissionEntry.h"
#include "records/events/MissionsData.h"
#include "records/events/MissionsModel.h"
#include "records/events/TrophiesModel.h"
#include "records/events/WordHuntModel.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/IdentityModel.h"
#include "records/profile/SettingsModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/TutorialModel.h"
#include "records/time/AppTime.h"

namespace VORN::Tarnox {
namespace {

using Mappings = MorveDataMappings;

// Returns null for a missing key. Otherwise the pointer leads into the map itself, so it holds as
// long as that entry does.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Keeps the order of the list and leaves it alone when the id is already there.
void AddOnce(std::vector<std::string>& ids, std::string_view id) {
    if (!Contains(ids, id))
        ids.emplace_back(id);
}

/// The streak goes on as if it was last checked yesterday.
void MigrateWordHunt(WordHuntModel& wordHunt, int wordHuntWordsInRow) {
    wordHunt.CurrentStreak = wordHuntWordsInRow;
    wordHunt.LastCheckedDate = AppCore::Time().ClientToday().AddDays(-1);
}

void MigrateCurrency(WalletModel& wallet, const MorveCloudSave& save) {
    const auto add = [&](CurrencyType type, int amount) { wallet.AddCurrency(type, amount, RewardOrigin::Default); };
    add(CurrencyType::Coins, save.obfuscatedCoins);
    // Coins that the old game had not yet paid out are added separately to the same currency.
    add(CurrencyType::Coins, save.obfuscatedUnrewardedCoins);
    add(CurrencyType::Keys, save.obfuscatedKeys);
    add(CurrencyType::Hoverboards, save.powerups.ValueOr(Mappings::HoverboardKey));
    add(CurrencyType::HeadStarts, save.powerups.ValueOr(Mappings::Headstart2000Key));
    add(CurrencyType::ScoreBoosters, save.powerups.ValueOr(Mappings::ScoreboosterKey));
    for (const auto& [id, amount] : save.collectedCharacterTokens) {
        if (const CurrencyType* token = Find(Mappings::CharacterTokenMapping, id))
            add(*token, amount);
        else
            EngineLog::Warning("Failed to find currency type mapping for '" + id + "'");
    }
}

void MigratePowerupUpgrades(UpgradesModel& upgrades, const MorveCloudSave& save) {
    // Old id first, today's second. Two pairs differ in more than case, so the ids cannot be
    // derived from each other.
    constexpr std::pair<const char*, const char*> Powerups[] = {{"jetpack", "jetpack"},
                                                                {"supersneakers", "superSneakers"},
                                                                {"coinmagnet", "magnet"},
                                                                {"doubleMultiplier", "doubleScore"}};
    for (const auto& [oldId, id] : Powerups) {
        // A powerup that the save does not name keeps its default level.
        if (const int* level = save.upgrades.Find(oldId))
            upgrades.UpgradePowerupLevel(id, *level, RewardOrigin::Default);
    }
}

// Translates outfit indices to ids. The list is taken by value because it is changed here.
void MigrateCharacter(OwnedCharacterState& owned, const CharacterData& data, std::vector<int> unlockedOutfits,
                      int selectedOutfit) {
    const Shared<OutfitData> selected = data.GetOutfit(selectedOutfit);
    // An index that the game data does not know falls back to the default outfit.
    owned.LastSelectedOutfit = selected ? selected->ID : data.GetDefaultOutfitId();
    // Outfit 0 comes with the character, even when the save does not list it. A saved {0, 2}
    // becomes {0, 0, 2}, and the check for `HasOutfit` drops the second 0.
    unlockedOutfits.insert(unlockedOutfits.begin(), 0);
    for (const int index : unlockedOutfits) {
        if (const Shared<OutfitData> outfit = data.GetOutfit(index); outfit && !owned.HasOutfit(outfit->ID))
            owned.AddOutfit(outfit->ID);
    }
}

/// The entry under `id`, which is owned for good from now on if it was not there.
template <class Item>
Item& Own(OrderedMap<std::string, ExpirableValue<Shared<Item>>>& inventory, const std::string& id) {
    // Indexing creates a missing entry with an empty pointer, which is filled next. Two old ids
    // that map to the same new one therefore share an item.
    Shared<Item>& item = inventory[id].Value;
    if (!item)
        (item = New<Item>())->ID = id;
    // The reference is to the shared item and not to the map's slot, so later insertions do not
    // disturb it.
    return *item;
}

void MigrateCharacters(CharactersInventoryModel& characters, const MorveCloudSave& save) {
    std::vector<std::string> unlocked = save.unlockedCharacters;
    // A past purchase brings the bonus character; the save may list it already, hence `AddOnce`.
    if (save.HasDoneIAPPurchase())
        AddOnce(unlocked, Mappings::PurchaseBonusCharacter);

    for (const std::string& oldId : unlocked) {
        const std::string* id = Find(Mappings::CharacterIDMapping, oldId);
        // A missing mapping and missing game data both end in a null `data`; `id` tells them apart
        // for the warning.
        const Shared<CharacterData> data = id ? GameDataManager::Instance().Characters()->GetCharacter(*id) : nullptr;
        if (!data) {
            EngineLog::Warning(id ? "Failed to find character data for '" + *id + "'"
                                  : "Failed to find character id mapping for '" + oldId + "'");
            continue;
        }
        std::vector<int> outfits = save.unlockedOutfits.ValueOr(oldId);
        // A single unlocked outfit of this character is replaced by index 1, whatever it was: {3}
        // becomes {1}, and with the outfit 0 added in `MigrateCharacter` the character gets 0 and
        // 1.
        if (oldId == "mellow" && outfits.size() == 1)
            outfits = {1};
        OwnedCharacterState& owned = Own(characters.OwnedCharacters, data->ID);
        MigrateCharacter(owned, *data, std::move(outfits), save.selectedOutfits.ValueOr(oldId));
        // Compared by old id, and reached just for imported characters; if the current one was
        // skipped, the default selection stays.
        if (oldId == save.currentCharacterId)
            characters.SelectedCharacter = {owned.ID, owned.LastSelectedOutfit};
    }
}

// Turns a board's owned themes into permanent upgrades, each switched on or off as it was.
// `specialMappings` is null for a board without a table of its own.
void MigrateBoard(OwnedBoardEntry& owned, const BoardThemeLevels& levels, const Mappings::IdMap* specialMappings) {
    for (const auto& [theme, level] : levels) {
        if (!level.isOwned)
            continue;
        const std::string* upgrade = specialMappings ? Find(*specialMappings, theme) : nullptr;
        // The general table is asked just when the board's own has no answer.
        if (!upgrade)
            upgrade = Find(Mappings::BoardThemeMapping, theme);
        if (upgrade)
            owned.OwnedUpgrades[*upgrade] = ExpirableFactory::Permanent(level.isActive);
        else
            EngineLog::Warning("Failed to find board theme id mapping for " + theme);
    }
}

void MigrateBoards(BoardsInventoryModel& boards, const MorveCloudSave& save) {
    if (const std::string* selected = Find(Mappings::BoardIDMapping, save.currentBoardId))
        boards.SelectedBoard = *selected;
    for (const std::string& oldId : save.unlockedBoards) {
        const std::string* id = Find(Mappings::BoardIDMapping, oldId);
        if (!id || !GameDataManager::Instance().Boards()->BoardExists(*id)) {
            EngineLog::Warning(id ? "Failed to find board data for '" + *id + "'"
                                  : "Failed to find board id mapping for " + oldId);
            continue;
        }
        // `Own` makes the entry first, so a board without saved themes is still owned.
        MigrateBoard(Own(boards.OwnedBoards, *id), save.boardThemeData.ValueOr(oldId),
                     Find(Mappings::BoardThemeSpecialMappings, oldId));
    }
}

void MigrateMissions(MissionsModel& missions, const MorveCloudSave& save) {
    constexpr int MissionsPerSet = 3;
    // The count becomes an index from 0: both 0 and 1 give the first set, and 5 gives set 4.
    int64_t set = missions.CurrentMissionSet = std::max(save.missionSetCompletedCount, 1) - 1;
    const Shared<MissionsData> data = GameDataManager::Instance().Missions();
    if (const auto storySets = std::ssize(data->StorySets); storySets < set && !data->RepeatableSets.empty())
        set = (set - storySets) % std::ssize(data->RepeatableSets);

    int64_t number = set * MissionsPerSet;
    for (const int progress : save.currentMissionProgress) {
        MissionEntry& mission = *missions.ActiveMissions.emplace_back(New<MissionEntry>());
        mission.ClaimedProgress = progress;
        // Raised before the lookup because the table counts from 1. In set 4 the number starts at
        // 12, so the first mission is 13.
        mission.Progress = Mappings::MissionsNotMigrated.contains(static_cast<int>(++number)) ? 0 : progress;
    }
}

void MigrateTrophies(TrophiesModel& trophies, const AwardProgress& award, const MorveCloudSave& save) {
    for (const auto& [stat, offset] : award.statOffset) {
        const std::string* trophy = Find(Mappings::TrophyMapping, stat);
        // With an offset of 2, a value of 3 earns the trophy and 2 does not. An award that waits
        // to be collected earns it whatever the value.
        if (trophy && (save.StatValue(stat) > offset || award.currentActiveAwardState == Mappings::AwardCollectible))
            AddOnce(trophies.TrophiesEarned, *trophy);
    }
}

// Works out the progress within today's tiers from the award's state or, failing that, from the
// stat that measures it.
int GetAchievementProgress(const AchievementData& achievement, const AwardProgress& award, const MorveCloudSave& save) {
    // Gives 0 outside the tiers, so that a tier which today's achievement lacks does not read past
    // the list.
    const auto goal = [&](int tier) {
        return tier >= 0 && tier < std::ssize(achievement.Tiers) ? achievement.Tiers[tier].Goal : 0;
    };
    const int tier = static_cast<int>(award.activeTierType);
    const std::string& state = award.currentActiveAwardState;
    // The tier's goal has been reached in these states, so it is returned without a look at the
    // stat.
    if (state == Mappings::AwardCollectible || state == Mappings::AwardFinished)
        return goal(tier);

    const Stat* stat = Find(Mappings::StatMapping, achievement.Type);
    if (!stat)
        return 0;
    int value = save.StatValue(*stat);
    // The total runs on through the tiers, but is at least the goal of the tier before. With goals
    // of 10 and 50 at tier 1, a value of 30 stays 30 and 7 is raised to 10.
    if (achievement.KeepsProgressBetweenTiers())
        return std::max(value, tier > 0 ? goal(tier - 1) : 0);
    // Here progress starts over in each tier, so the goals of the passed ones are taken off. With
    // the same goals at tier 1, 30 leaves 20, while 7 falls to -3 and is returned as 0.
    for (int passed = 0; passed < std::min<int64_t>(tier, std::ssize(achievement.Tiers)) && value > 0; ++passed)
        value -= goal(passed);
    return std::max(value, 0);
}

void MigrateAchievements(ProfileModel& profile, const MorveCloudSave& save) {
    for (const auto& [awardId, award] : save.awardsProgress) {
        const std::string* id = Find(Mappings::AchievementIdMapping, awardId);
        const Shared<AchievementData> data = id ? GameDataManager::Instance().Achievements()->GetData(*id) : nullptr;
        if (!data)
            continue;
        // The two trophy sets also yield the single trophies, in addition to their own achievement
        // state below.
        if (*id == AchievementData::TrophySet1 || *id == AchievementData::TrophySet2)
            MigrateTrophies(*profile.Trophies, award, save);

        AchievementState& state = *profile.Achievements->Achievements.emplace_back(New<AchievementState>());
        state.Type = *id;
        const int tier =
            std::clamp(static_cast<int>(award.activeTierType), 0, static_cast<int>(AwardTierType::Diamond));
        // A finished tier moves on to the next: finished Gold, 2, becomes 3. Finished Diamond
        // gives 4, one past the enum, so this number must not be cast back to a tier.
        state.Tier = tier + (award.currentActiveAwardState == Mappings::AwardFinished ? 1 : 0);
        // The daily streak is a field of its own in the save and not looked up through
        // `StatMapping`. Negative values become 0.
        state.Progress =
            std::max(0, *id == AchievementData::CompleteDailyInRow ? save.wordHuntWordsInRow
                                                                   : GetAchievementProgress(*data, award, save));
    }
}

void MigrateMysteryBoxesOpened(WalletModel& wallet, const MorveCloudSave& save) {
    // Bounded by both lists: a save with two counts sets two boxes, and counts beyond the four
    // known boxes are ignored.
    for (size_t box = 0; box < std::min(save.mysteryBoxesOpened.size(), Mappings::MysteryBoxMapping.size()); ++box)
        wallet.LootBoxesOpened[Mappings::MysteryBoxMapping[box]] = save.mysteryBoxesOpened[box];
}

void MigratePurhasedBundles(WalletModel& wallet, const MorveCloudSave& save) {
    // The save is not asked for this purchase directly; owning the board stands for it.
    if (Contains(save.unlockedBoards, "starterPackBoard01"))
        AddOnce(wallet.OwnedOnlyBuyOnceProducts, "pemba_welcomepack_01");
    // A bundle implies the lower ones: `BundleTier3` adds the packs at indices 2, 1 and 0, and
    // `None` adds nothing. The cap keeps the index within the five packs.
    for (int tier = static_cast<int>(std::min(save.lastPurchasedBundle, BundleTier::BundleTier5)); tier > 0; --tier)
        AddOnce(wallet.OwnedOnlyBuyOnceProducts, Mappings::ValuePacks[tier - 1]);
}

} // namespace

Shared<ProfileModel> MorveProfileMigrator::ToProfileModel(const MorveCloudSave& cloudSave) {
    const auto profile = New<ProfileModel>();
    profile->Identity->HasBeenMigratedFromMorve = true;
    // Drawn anew on every call, so importing one save twice gives two different ids.
    profile->Identity->ProfileID = Guid::NewGuid().ToString();
    profile->Settings->MusicEnabled = cloudSave.musicEnabled;
    profile->Settings->SoundEnabled = cloudSave.soundEffectsEnabled;
    profile->Stats->Highscore = cloudSave.highScore;
    // Half the maximum leaves room for the addition to `AskAfterRunNumber` below, and negative
    // counts become 0.
    profile->Stats->TotalRuns = std::clamp(cloudSave.completedRunCount, 0, std::numeric_limits<int>::max() / 2);
    // The save's purchase counts shrink to a mere 1, which is enough for `ProfileModel::IsPayee`.
    profile->Stats->TotalIAPs = cloudSave.HasDoneIAPPurchase() ? 1 : 0;
    if (cloudSave.hasDoubleCoinsUpgrade) {
        GrantDoubleCoins(*profile->Upgrades);
        // The product is recorded besides the upgrade itself, as the wallet keeps its own list of
        // purchases that can be made once.
        AddOnce(profile->Wallet->OwnedOnlyBuyOnceProducts, "coin_doubler");
    }
    profile->Shop->FreeTokenBoxClaimed = cloudSave.hasUserRecievedFreeTokenMysteryBox;
    // Needs `TotalRuns` from above; the delay counts from the imported runs and not from 0.
    profile->RateApp->AskAfterRunNumber = profile->Stats->TotalRuns + RateAppModel::RunsDelayWhenPostponing;
    if (cloudSave.isTutorialCompleted)
        profile->Tutorial->SkipTutorialOverride(AppCore::Time().ClientTime());
    MigrateWordHunt(*profile->WordHunt, cloudSave.wordHuntWordsInRow);

    MigrateCurrency(*profile->Wallet, cloudSave);
    MigratePowerupUpgrades(*profile->Upgrades, cloudSave);
    MigrateCharacters(*profile->Characters, cloudSave);
    MigrateBoards(*profile->Boards, cloudSave);
    MigrateMissions(*profile->Missions, cloudSave);
    MigrateAchievements(*profile, cloudSave);
    MigrateMysteryBoxesOpened(*profile->Wallet, cloudSave);
    MigratePurhasedBundles(*profile->Wallet, cloudSave);
    return profile;
}

} // namespace VORN::Tarnox
