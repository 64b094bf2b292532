#pragma once

#include "core/Event.h"
#include "meta/economy/RewardBonuses.h"
#include "meta/multipliers/ItemScoreMultiplierMap.h"
#include "meta/multipliers/ScoreMultiplierSources.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/RewardItemData.h"
#include "records/powers/ScoreMultiplierType.h"
#include "records/powers/TemporaryMultiplierData.h"

namespace VORN::Tarnox {

struct CrewBonusData;

/// Sums the multiplier that a run starts with: missions, purchases, events and the season's crew.
/// Reached as `AppManagers::ScoreMultiplier()`.
class ScoreMultiplierManager : public Trackable, public IRewardBonuses {
public:
    // The ids of score-multiplier rewards.
    static constexpr const char* MultiplierTypePermanent = "permanent_score_multiplier";
    static constexpr const char* MultiplierTypeCrew = "crew_score_multiplier";
    static constexpr const char* MultiplierTypeEquipped = "equipped_score_multiplier";
    static constexpr const char* MultiplierTypeRun = "run_score_multiplier";

    /// Listens to the sources registered by then.
    void Initialize();
    void SetCharacterSource(ICrewMultiplierSource& source) { _characters = &source; }
    void SetBoardSource(ICrewMultiplierSource& source) { _boards = &source; }
    void SetMissionSource(IMissionMultiplierSource& source) { _missions = &source; }
    void SetEventSource(ILiveEventMultiplierSource& source) { _events = &source; }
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
    /// The crew bonus, as `AddCrewMultipliersFromItem`.
    void AddBonusRewardsFromItem(const RewardItemData& item, RewardList& rewards) const override {
        AddCrewMultipliersFromItem(item, rewards);
    }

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
    /// After the selected character changed and the added multipliers followed it.
    Event<> OnSelectedCharacterChanged;
    /// A gain to play; the listener calls back when it has.
    Event<ScoreMultiplierType, int, Delegate<>> OnScoreMultiplierIncreased;

private:
    void RecalculateAllMultipliers();
    void CalculateCrewMultiplier();
    void CalculateMissionMultiplier();

    Ref<ICrewMultiplierSource> _characters;
    Ref<ICrewMultiplierSource> _boards;
    Ref<IMissionMultiplierSource> _missions;
    Ref<ILiveEventMultiplierSource> _events;
    int _selectedCharacterMultiplier = 0;
    int _selectedBoardMultiplier = 0;
    int _multiplierBonusGainedSinceLastDisplay = 0; ///< Waiting for the top bar.
    ScoreMultiplierType _multiplierBonusGainedSinceLastDisplayType = ScoreMultiplierType::None;
};

} // namespace VORN::Tarnox
