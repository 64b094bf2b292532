#pragma once

#include "profile/imports/AwardProgress.h"
#include "profile/imports/MorveCloudSave.h"
#include "records/economy/Currency.h"

#include <array>
#include <map>
#include <set>

namespace VORN::Tarnox {

/// From the ids of the partner era to today's.
struct MorveDataMappings {
    using IdMap = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* HoverboardKey = "hoverboard";
    static constexpr const char* Headstart2000Key = "headstart2000";
    static constexpr const char* ScoreboosterKey = "scorebooster";
    static constexpr const char* PurchaseBonusCharacter = "firstPurchaseBonusCharacter01";
    static constexpr const char* AwardCollectible = "Collectible";
    static constexpr const char* AwardFinished = "Finished";
    /// In the order of `MorveCloudSave::mysteryBoxesOpened`.
    static constexpr std::array MysteryBoxMapping = {"mystery_box", "super_mystery_box", "mini_mystery_box",
                                                     "token_box"};
    /// From the first bundle tier up.
    static constexpr std::array ValuePacks = {"pemba_value_pack_01", "pemba_value_pack_02", "pemba_value_pack_03",
                                              "pemba_value_pack_04", "pemba_value_pack_05"};

    static const IdMap CharacterIDMapping;
    static const IdMap BoardIDMapping;
    static const IdMap BoardThemeMapping;                                             ///< To a board's upgrade.
    static const std::map<std::string, IdMap, std::less<>> BoardThemeSpecialMappings; ///< By old board; these win.
    static const std::map<std::string, CurrencyType, std::less<>> CharacterTokenMapping;
    static const std::set<int> MissionsNotMigrated; ///< Counted from 1 through all sets.
    static const IdMap AchievementIdMapping;
    static const std::map<std::string, Stat, std::less<>> StatMapping; ///< What measures an achievement.
    static const std::map<Stat, std::string> TrophyMapping;
};

} // namespace VORN::Tarnox
