#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardOrigin.h"

namespace VORN::Tarnox {

/// What a reward grants, and so what its id names.
enum class RewardType {
    Default,
    LootBox,
    Currency,  ///< The id is a `CurrencyType` name.
    Character, ///< "character.outfit".
    Trophy,
    Hoverboard, ///< "board.upgrade".
    City,
    Upgrade, ///< A product modifier.
    Powerup, ///< The value is the level to reach.
    SeasonHuntToken,
    ScoreMultiplier, ///< A product modifier.
};

/// One thing to grant. Game data shares its instances, so `Clone` one before changing it.
struct RewardItemData {
    RewardItemData() = default;
    RewardItemData(RewardType type, std::string id, int value = 1, int multiplier = 0)
        : Type(type), ID(std::move(id)), Value(value), Multiplier(multiplier) {}

    bool IsConsumable() const;
    bool IsCurrency() const { return Type == RewardType::Currency; }
    bool HasFlyingFeedback() const { return IsCurrency() || Type == RewardType::SeasonHuntToken; }
    bool IsCharacter() const { return Type == RewardType::Character; }
    bool IsBoard() const { return Type == RewardType::Hoverboard; }

    CurrencyType GetCurrencyType() const { return IsCurrency() ? Currency::ToCurrency(ID) : CurrencyType::None; }
    CharacterOutfitIdentifier GetCharacterOutfitId() const { return CharacterOutfitIdentifier::FromID(ID); }
    BoardUpgradeIdentifier GetBoardUpgradeId() const { return BoardUpgradeIdentifier::FromID(ID); }

    /// Equal in all that is stored.
    bool Equals(const RewardItemData& other) const { return *this == other && Claimed == other.Claimed; }
    /// Equal whether claimed or not.
    bool operator==(const RewardItemData& other) const;
    /// The same thing in the same amount, however its id is spelt.
    bool MatchesContent(const RewardItemData& other) const;
    /// An unclaimed copy.
    Shared<RewardItemData> Clone() const;

    RewardType Type = RewardType::Default; ///< An unknown name reads as `Default`, which grants nothing, logged.
    std::string ID;       ///< What of that type: a currency name, a box id, "character.outfit", ...; see `RewardType`.
    int Value = 1;        ///< How many, or the level; 1 or more. Currency of 0 or less adds nothing.
    int Multiplier = 0;   ///< For the reward screens; granting ignores it.
    bool Claimed = false; ///< Marks which half of a `RewardWithFallback` was handed out.
    Tarnox::RewardOrigin RewardOrigin = RewardOrigin::Default; ///< Not stored.
};

using RewardList = std::vector<Shared<RewardItemData>>;

} // namespace VORN::Tarnox
