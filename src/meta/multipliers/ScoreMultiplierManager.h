#pragma once

#include "core/Event.h"
#include "records/crew/ItemIdentifiers.h"
#include "records/economy/RewardItemData.h"
#include "records/powers/ScoreMultiplierType.h"
#include "records/powers/TemporaryMultiplierData.h"

#include <map>
#include <span>

namespace VORN::Tarnox {

struct CrewBonusData;

/// What running with a character or a board adds to the multiplier.
struct AddedScoreMultiplier {
    explicit AddedScoreMultiplier(int value) : Value(value) {}
    virtual ~AddedScoreMultiplier() = default;

    int Value = 0;
};

/// One that a live event grants while it is happening.
struct EventScoreMultiplier final : AddedScoreMultiplier {
    EventScoreMultiplier(int value, std::string eventId) : AddedScoreMultiplier(value), EventId(std::move(eventId)) {}

    /// Localized; empty once the event is over.
    std::string GetEventName() const;
    /// When the event ends; the minimum once it is over.
    DateTime GetExpiryDate() const;

    std::string EventId;
};

using AddedScoreMultipliers = std::span<const Shared<AddedScoreMultiplier>>;

/// The sum of their values.
int TotalValue(AddedScoreMultipliers multipliers);

/// The added multipliers of characters, or of boards, by their ids.
class ItemScoreMultiplierMap {
public:
    /// The same one, or several of one event, may be added more than once.
    void AddScoreMultiplier(const std::string& itemId, Shared<AddedScoreMultiplier> multiplier) {
        _multipliers[itemId].push_back(std::move(multiplier));
    }
    void ClearMultipliers() { _multipliers.clear(); }

    /// Empty for an item without any, or for no item.
    AddedScoreMultipliers GetMultipliers(std::string_view itemId) const;
    int GetTotalMultiplierValue(std::string_view itemId) const;
    /// What that one event gives the item.
    int GetEventMultiplierValue(std::string_view itemId, std::string_view eventId) const;

private:
    std::map<std::string, std::vector<Shared<AddedScoreMultiplier>>, std::less<>> _multipliers;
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
    /// The boards' for Hoverboard, the characters' for Character; none for Default.
    AddedScoreMultipliers GetItemMultipliers(std::string_view itemId, TemporaryMultiplierType type) const;
    int GetItemTotalMultiplierValue(std::string_view itemId, TemporaryMultiplierType type) const;
    AddedScoreMultipliers GetCharacterMultipliers(std::string_view characterId) const {
        return CharacterMultipliers.GetMultipliers(characterId);
    }
    AddedScoreMultipliers GetBoardMultipliers(std::string_view boardId) const {
        return BoardMultipliers.GetMultipliers(boardId);
    }
    int GetCharacterTotalMultiplierValue(std::string_view characterId) const {
        return CharacterMultipliers.GetTotalMultiplierValue(characterId);
    }
    int GetBoardTotalMultiplierValue(std::string_view boardId) const {
        return BoardMultipliers.GetTotalMultiplierValue(boardId);
    }
    int GetCharacterEventMultiplierValue(std::string_view characterId, std::string_view eventId) const {
        return CharacterMultipliers.GetEventMultiplierValue(characterId, eventId);
    }
    int GetBoardEventMultiplierValue(std::string_view boardId, std::string_view eventId) const {
        return BoardMultipliers.GetEventMultiplierValue(boardId, eventId);
    }
    AddedScoreMultipliers GetSelectedCharacterMultipliers() const;
    AddedScoreMultipliers GetSelectedBoardMultipliers() const;

    // What owning an item adds during the current season.
    static int GetCharacterCrewMultiplier(const CharacterOutfitIdentifier& id);
    static int GetBoardCrewMultiplier(const BoardUpgradeIdentifier& id);
    static int GetCrewMultiplier(const RewardItemData& item);
    /// Appends the crew bonus that comes with `item`, if any, as a reward to show.
    static void AddCrewMultipliersFromItem(const RewardItemData& item, RewardList& rewards);

    /// Keeps a gain for the top bar to play. One of another type replaces it.
    void AddOrSetGainedMultiplier(int amount, ScoreMultiplierType type);
    std::pair<int, ScoreMultiplierType> GetAndResetTemporaryBonus() {
        return {std::exchange(_multiplierBonusGainedSinceLastDisplay, 0),
                std::exchange(_multiplierBonusGainedSinceLastDisplayType, ScoreMultiplierType::None)};
    }

    /// A gain for the top bar to play; `callback` follows its animation. Nothing without a listener.
    void NotifyScoreMultiplierIncreased(ScoreMultiplierType type, int increment, Delegate<> callback) {
        if (OnScoreMultiplierIncreased.HasListeners())
            OnScoreMultiplierIncreased.Raise(type, increment, std::move(callback));
    }
    void NotifyScoreMultiplierUpdated() { OnScoreMultiplierUpdated.Raise(); }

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
    int _multiplierBonusGainedSinceLastDisplay = 0; ///< Waiting for the top bar.
    ScoreMultiplierType _multiplierBonusGainedSinceLastDisplayType = ScoreMultiplierType::None;
};

} // namespace VORN::Tarnox
