#pragma once

#include "records/crew/CharacterData.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/RewardItemData.h"

namespace VORN::Tarnox {

/// What tells whether the player can still receive a kind of reward that the wallet does not hold, such as a city. The
/// feature that owns the kind registers itself with `RewardsManager::SetAvailability` as it initialises; it must be a
/// `Trackable`. A kind that nothing tells of reads as available.
class IRewardAvailability {
public:
    virtual ~IRewardAvailability() = default;

    /// False when the player has no use for it any more, as for one owned for good.
    virtual bool CanReceiveReward(const RewardItemData& reward) const = 0;
};

/// What keeps a kind of reward that the wallet does not hold, such as a character or a board, and tells whether it
/// can still be received. Registered with `RewardsManager::SetKeeper`; a granted reward of a kind without a keeper
/// goes to nobody, which is logged.
class IRewardKeeper : public IRewardAvailability {
public:
    /// Hands over a reward of the kind that the keeper registered for.
    virtual void KeepReward(const RewardItemData& reward, RewardOrigin origin) = 0;
};

/// What the rewards ask of the characters beyond keeping them: the tokens still to earn and the character that a first
/// sign-in grants. Registered with `RewardsManager::SetCharacterKeeper`, which also makes it the characters' keeper.
/// Without one, no token is needed and a sign-in grants no character.
class ICharacterRewards : public IRewardKeeper {
public:
    /// The price in this token of all outfits not yet owned.
    virtual int RemainingRequiredTokens(CurrencyType tokenType) const = 0;
    /// `None` unless it is listed.
    virtual CharacterOutfitIdentifier GetSpecialCharacterIdentifier(SpecialCharacterType type) const = 0;
    /// Also while on trial.
    virtual bool IsOwned(const CharacterOutfitIdentifier& characterOutfitIdentifier) const = 0;
};

} // namespace VORN::Tarnox
