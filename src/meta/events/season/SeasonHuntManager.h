#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "records/events/SchedulerData.h"
#include "records/events/SeasonHuntData.h"

#include <variant>

namespace VORN::Tarnox {

/// The season shown, joined with the player's progress in it.
// TODO(season-hunt): tiers and progress.
class SeasonHunt {
public:
    bool IsComplete() const { return false; }
    /// -1 before the first tier.
    int CurrentTierIndex() const { return -1; }
    bool IsTierUnlocked(int tier) const { return false; }
    bool IsMainRewardClaimed(int tier) const { return true; }
    /// Collected since the season began.
    int CurrentTokens() const { return 0; }

    Shared<SeasonHuntData> Data; ///< Null when the game data has no season.
    TimeSlotStatus TimeSlot;
    bool IsExpired = false;
};

/// Runs the season hunt. Owned by `AppManagers`.
// TODO(season-hunt): the manager itself; until then it answers as if the feature had nothing on.
class SeasonHuntManager : public Trackable {
public:
    void Refresh() {}
    void TakeProgressSnapshot() {}
    void SeasonTokenPickedUp() {}
    void Initialize();
    void InitializeIfNotSet(bool notify) {}
    std::string GetSeasonIdIfExists() const { return ""; }
    bool ShouldSpawnToken() const { return false; }
    bool IsCurrentHuntComplete() const { return false; }
    /// With a hunt, whether it is not expired; without one, not yet whether some season's slot is happening.
    bool IsWithinActiveSeason() const { return CurrentSeasonHunt && !CurrentSeasonHunt->IsExpired; }
    bool AllowLootTableSeasonTokens() const { return false; }
    int64_t GetEventCoinsExpirationValue() const { return 0; }
    void AddSeasonTokens(int tokenCount, bool isPurchase) {}
    Shared<RewardItemData> FindSeasonHuntCharacterReward(const CharacterOutfitIdentifier&) const { return nullptr; }
    Shared<RewardItemData> FindSeasonHuntBoardReward(const BoardUpgradeIdentifier&) const { return nullptr; }
    /// The reward of either kind of item; null for none.
    Shared<RewardItemData> FindSeasonHuntItemReward(
        const std::variant<std::monostate, CharacterOutfitIdentifier, BoardUpgradeIdentifier>& item) const {
        if (const auto* character = std::get_if<CharacterOutfitIdentifier>(&item))
            return FindSeasonHuntCharacterReward(*character);
        if (const auto* board = std::get_if<BoardUpgradeIdentifier>(&item))
            return FindSeasonHuntBoardReward(*board);
        return nullptr;
    }

    Shared<SeasonHunt> CurrentSeasonHunt; ///< May be null.
    /// On every profile load, merge and data pass, season or not: the crew lists are built on it.
    Event<> OnSeasonHuntRefreshed;
    Event<bool> OnRewardUnlocked; ///< With whether its tier repeats.
};

} // namespace VORN::Tarnox
