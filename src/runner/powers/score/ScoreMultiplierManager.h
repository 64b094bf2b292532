#pragma once

#include "core/Event.h"
#include "meta/crew/data/ItemIdentifiers.h"
#include "meta/economy/data/RewardItemData.h"
#include "runner/powers/data/TemporaryMultiplierData.h"

#include <map>
#include <span>

namespace VORN::Tarnox {

struct CrewBonusData;

enum class ScoreMultiplierType {
    None,
    PermanentMissionSetMultiplier,
    BonusCrewMultiplier,
    EquippedMultiplier,
    InRunMultiplier
};

/// What running with a character or a board adds to the multiplier.
struct AddedScoreMultiplier {
    int Value = 0;
    std::string EventId; ///< The live event that grants it.
};

/// The added multipliers of characters, or of boards, by their ids.
class ItemScoreMultiplierMap {
public:
    void AddScoreMultiplier(const std::string& itemId, AddedScoreMultiplier multiplier) {
        _multipliers[itemId].push_back(std::move(multiplier));
    }
    void ClearMultipliers() { _multipliers.clear(); }

    std::span<const AddedScoreMultiplier> GetMultipliers(std::string_view itemId) const;
    int GetTotalMultiplierValue(std::string_view itemId) const;
    int GetEventMultiplierValue(std::string_view itemId, std::string_view eventId) const;

private:
    std::map<std::string, std::vector<AddedScoreMultiplier>, std::less<>> _multipliers;
};

/// Sums the multiplier that a run starts with: missions, purchases, events and the season's crew.
/// Reached as `AppManagers::ScoreMultiplier()`.
class ScoreMultiplierManager : public Trackable {
public:
    // The ids of score-multiplier rewards.
    static constexpr const char* MultiplierTypePermanent = "permanent_score_multiplier";
    static constexpr const char* MultiplierTypeCrew = "crew_score_multiplier";
    static constexpr const char* MultiplierTypeEquipped = "equipped_score_multiplier";
    static constexpr const char* MultiplierTypeRun = "run_score_multiplier";

    void Initialize();
    void ForceMultiplierRecalculate() { RecalculateAllMultipliers(); }
    /// Those of the selected character and board, and the purchased one.
    void RefreshAddedMultipliers();

    /// At least 1 once the profile has loaded.
    int BaseMultiplierSum() const { return BaseMultiplier() + TemporaryBaseMultipliers(); }
    /// The part that lasts.
    int BaseMultiplier() const { return MissionSetMultiplier + PurchasedModifierMultiplier; }
    int TemporaryBaseMultipliers() const {
        return _selectedCharacterMultiplier + _selectedBoardMultiplier + CrewMultiplierTotal();
    }
    int CrewMultiplierTotal() const { return CrewMultiplierCharactersSum + CrewMultiplierBoardsSum; }
    bool HasAnyBonusMultiplier() const { return BaseMultiplierSum() > MissionSetMultiplier; }
    static int MaxMissionMultiplier();

    // Live events. The sums follow at the next recalculation.
    void ClearContentMultipliers();
    void AddEventScoreMultiplier(const std::string& eventId, const TemporaryMultiplierData& data);
    std::span<const AddedScoreMultiplier> GetItemMultipliers(std::string_view itemId,
                                                             TemporaryMultiplierType type) const;
    int GetCharacterTotalMultiplierValue(std::string_view characterId) const {
        return CharacterMultipliers.GetTotalMultiplierValue(characterId);
    }
    int GetBoardTotalMultiplierValue(std::string_view boardId) const {
        return BoardMultipliers.GetTotalMultiplierValue(boardId);
    }

    // What owning an item adds during the current season.
    static int GetCharacterCrewMultiplier(const CharacterOutfitIdentifier& id);
    static int GetBoardCrewMultiplier(const BoardUpgradeIdentifier& id);
    static int GetCrewMultiplier(const RewardItemData& item);
    /// Appends the crew bonus that comes with `item`, if any, as a reward to show.
    static void AddCrewMultipliersFromItem(const RewardItemData& item, RewardList& rewards);

    /// Keeps a gain for the top bar to play. One of another type replaces it.
    void AddOrSetGainedMultiplier(int amount, ScoreMultiplierType type);
    std::pair<int, ScoreMultiplierType> GetAndResetTemporaryBonus() {
        return std::exchange(_gainedSinceLastDisplay, {});
    }

    int MissionSetMultiplier = 0;
    int PurchasedModifierMultiplier = 0;
    int CrewMultiplierCharactersSum = 0;
    int CrewMultiplierBoardsSum = 0;
    ItemScoreMultiplierMap CharacterMultipliers;
    ItemScoreMultiplierMap BoardMultipliers;

    Event<> OnScoreMultiplierUpdated;
    /// A gain to play; the listener calls back when it has.
    Event<ScoreMultiplierType, int, Delegate<>> OnScoreMultiplierIncreased;

private:
    void RecalculateAllMultipliers();
    void CalculateCrewMultiplier();
    void CalculateMissionMultiplier();

    int _selectedCharacterMultiplier = 0;
    int _selectedBoardMultiplier = 0;
    std::pair<int, ScoreMultiplierType> _gainedSinceLastDisplay{};
};

} // namespace VORN::Tarnox
