#pragma once

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/scheduler/SeasonEnd.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/RewardItemData.h"

#include <optional>
#include <variant>

namespace VORN::Tarnox {

/// What the rooms below the events may know of the season hunt: the season that runs, its tokens as a reward and as a
/// loot, when its event coins expire, and which crew items it gives. `SeasonHuntManager` is the one instance and keeps
/// it current; others read it as `AppManagers::Season()`. Lives for the process; main thread only.
class SeasonStatus : public Trackable, public SeasonEnd {
public:
    virtual ~SeasonStatus() = default;

    /// Tokens won or bought, which may unlock tiers.
    virtual void AddSeasonTokens(int tokenCount, bool isPurchase) = 0;
    virtual bool IsWithinActiveSeason() const = 0;
    /// Whether a loot table may give tokens now: within a season whose tiers are not all unlocked.
    virtual bool AllowLootTableSeasonTokens() const = 0;
    /// The season's end as Unix milliseconds; 0 without a running season.
    virtual int64_t GetEventCoinsExpirationValue() const = 0;
    /// The season shown, else the last to have ended; null for none.
    virtual Shared<SeasonHuntData> GetLastActiveSeasonHunt() const = 0;

    virtual Shared<RewardItemData>
    FindSeasonHuntCharacterReward(const CharacterOutfitIdentifier& characterOutfit) const = 0;
    virtual Shared<RewardItemData> FindSeasonHuntBoardReward(const BoardUpgradeIdentifier& boardUpgrade) const = 0;
    /// The reward of either kind of item; null for none.
    Shared<RewardItemData> FindSeasonHuntItemReward(
        const std::variant<std::monostate, CharacterOutfitIdentifier, BoardUpgradeIdentifier>& item) const {
        if (const auto* character = std::get_if<CharacterOutfitIdentifier>(&item))
            return FindSeasonHuntCharacterReward(*character);
        if (const auto* board = std::get_if<BoardUpgradeIdentifier>(&item))
            return FindSeasonHuntBoardReward(*board);
        return nullptr;
    }

    bool IsCurrentHuntComplete() const { return CurrentSeasonHunt && CurrentSeasonHunt->IsComplete(); }
    std::optional<DateTime> CurrentSeasonEnd() const override {
        return CurrentSeasonHunt ? std::optional(CurrentSeasonHunt->TimeSlot.EndTime) : std::nullopt;
    }

    Shared<SeasonHunt> CurrentSeasonHunt; ///< Null until first built.
    /// The season, its progress or its current part changed; also on every profile load, merge and data pass.
    Event<> OnSeasonHuntRefreshed;
};

} // namespace VORN::Tarnox
