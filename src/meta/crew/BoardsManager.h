#pragma once

#include "meta/crew/AvailableBoard.h"
#include "meta/crew/ItemSources.h"
#include "meta/economy/RewardKeeper.h"
#include "meta/multipliers/ScoreMultiplierSources.h"

namespace VORN::Tarnox {

enum class UINotificationType;

/// Keeps the list of boards that the crew screens show, grants boards and upgrades for good, and changes the selection.
/// Reached as `AppManagers::Boards()`.
class BoardsManager : public Trackable, public IRewardKeeper, public ICrewMultiplierSource {
public:
    static constexpr const char* BoardsProductGroupId = "boards";

    explicit BoardsManager(ItemSources sources = {}) : _sources(std::move(sources)) {}

    void Initialize();
    /// What offers the crew's items besides the shop.
    const ItemSources& Sources() const { return _sources; }
    /// Marks the list and refreshes it.
    void ForceRefreshAvailableBoards();
    /// Marks the list for the next refresh; it does not change it.
    void SetRefreshNeeded() { _refreshNeeded = true; }
    /// Only when marked: lists what has become obtainable, drops what no longer is and is not owned, and sorts the
    /// list. Owned boards that are not listed wait for the next rebuild.
    void TryRefreshBoards();
    /// `InitializeAvailableBoards`, then sorts the list.
    void ForceRebuildAvailableBoards();
    /// Repairs the selection and the inventory, and lists owned boards and those that can be had anew, as new
    /// objects in catalogue order; not sorted.
    void InitializeAvailableBoards();
    void InitializeBoards() { InitializeAvailableBoards(); }
    /// By priority, highest first, after a refresh or a rebuild.
    const std::vector<Shared<AvailableBoard>>& GetAvailableBoards() const { return _available; }
    /// Whether an unowned board can be had now, and why (`availability`, `None` when not).
    static bool IsBoardAvailableForPurchase(const BoardData& boardData, ItemAvailability& availability);

    static std::string SelectedBoard();
    static bool IsSelectedBoard(std::string_view boardId) { return SelectedBoard() == boardId; }
    /// These give null for a board that is not listed.
    Shared<AvailableBoard> GetBoard(std::string_view id) const;
    Shared<AvailableBoard> GetSelectedBoard() const { return GetBoard(SelectedBoard()); }
    Shared<OwnedBoardEntry> SelectedBoardState() const;
    Shared<AvailableBoard> GetRandomOwnedBoard() const;
    bool IsAvailable(std::string_view boardId, std::string_view upgrade = {}) const;
    bool IsOwned(const BoardUpgradeIdentifier& boardUpgradeId) const;
    bool IsOwned(std::string_view id) const override { return IsOwned(BoardUpgradeIdentifier::FromID(id)); }
    /// Owned, and not on trial.
    bool IsOwnedForGood(const BoardUpgradeIdentifier& boardUpgradeId) const;
    void ListenForCrewChanges(const Delegate<>& selectionChanged, const Delegate<>& added) override {
        OnSelectedBoardChanged.Add([selectionChanged] { selectionChanged(); });
        OnBoardAdded.Add([added] { added(); });
    }
    static bool IsSeasonHuntRewardBoard(std::string_view boardId);
    static bool IsSeasonHuntRewardBoard(std::string boardId, std::string upgradeId);
    static Shared<BoardVariationData> GetBoardVariationData(const BoardUpgradeIdentifier& identifier);
    /// Those switched on that the catalogue knows.
    static std::vector<std::string> GetBoardActiveUpgrades(std::string_view id);
    BoardUpgradeIdentifier GetFirstAvailableBoardIdentifier(const std::vector<std::string>& boards) const;

    /// A board that the catalogue lacks becomes "default".
    void SelectBoard(std::string boardId);
    /// Also selects the board. Its other upgrades stay as they are.
    void TurnOnUpgrade(const BoardUpgradeIdentifier& boardUpgradeId);
    void TurnOffUpgrade(BoardUpgradeIdentifier boardUpgradeId);
    static void SetUpgradeState(const BoardUpgradeIdentifier& identifier, bool isEquiped);
    /// Selects what it grants, unless a run is on.
    void AddBoardOrUpgrade(const BoardUpgradeIdentifier& identifier, RewardOrigin origin);
    /// A granted board or upgrade, as `AddBoardOrUpgrade`.
    void KeepReward(const RewardItemData& reward, RewardOrigin origin) override {
        AddBoardOrUpgrade(reward.GetBoardUpgradeId(), origin);
    }
    /// A board held on trial may still be won, and is then kept for good.
    bool CanReceiveReward(const RewardItemData& reward) const override {
        return !IsOwnedForGood(reward.GetBoardUpgradeId());
    }
    static void RemoveBoardUpgradeNotification(const BoardUpgradeIdentifier& boardUpgradeId, UINotificationType type);

    Event<Shared<AvailableBoard>> OnSelectedBoardChanged; ///< With null for a board that is not listed.
    Event<Shared<AvailableBoard>> OnBoardUpgradeStateChanged;
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardAdded;
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardUpgradeAdded;
    Event<> OnAvailableBoardsRefreshed;

private:
    void HandleProfileLoaded();
    /// After a run whose trial board has gone.
    void SelectLastPermanentBoard();
    /// Before the first listed one of the same or a lower priority.
    void InsertBoardByPriority(const Shared<AvailableBoard>& board);

    ItemSources _sources;
    std::vector<Shared<AvailableBoard>> _available;
    bool _refreshNeeded = false;
};

} // namespace VORN::Tarnox
