#pragma once

#include "meta/crew/AvailableItems.h"

namespace VORN::Tarnox {

enum class UINotificationType;

/// Keeps the list of boards that the crew screens show, grants boards and upgrades for good, and changes the selection.
/// Reached as `AppManagers::Boards()`.
class BoardsManager : public Trackable {
public:
    static constexpr const char* BoardsProductGroupId = "boards";

    void Initialize();
    /// Adds what has become obtainable and drops what no longer is.
    void ForceRefreshAvailableBoards();
    /// Repairs the inventory and the selection, and lists everything anew as new objects.
    void ForceRebuildAvailableBoards();
    /// By priority, highest first.
    const std::vector<Shared<AvailableBoard>>& GetAvailableBoards() const { return _available; }

    static std::string SelectedBoard();
    static bool IsSelectedBoard(std::string_view boardId) { return SelectedBoard() == boardId; }
    /// These give null for a board that is not listed.
    Shared<AvailableBoard> GetBoard(std::string_view id) const;
    Shared<AvailableBoard> GetSelectedBoard() const { return GetBoard(SelectedBoard()); }
    Shared<OwnedBoardEntry> SelectedBoardState() const;
    Shared<AvailableBoard> GetRandomOwnedBoard() const;
    bool IsAvailable(std::string_view boardId, std::string_view upgrade = {}) const;
    bool IsOwned(const BoardUpgradeIdentifier& boardUpgradeId) const;
    bool IsOwned(std::string_view id) const { return IsOwned(BoardUpgradeIdentifier::FromID(id)); }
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
    static void RemoveBoardUpgradeNotification(const BoardUpgradeIdentifier& boardUpgradeId, UINotificationType type);
    static void RefreshAchievements();

    Event<Shared<AvailableBoard>> OnSelectedBoardChanged; ///< With null for a board that is not listed.
    Event<Shared<AvailableBoard>> OnBoardUpgradeStateChanged;
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardAdded;
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardUpgradeAdded;
    Event<> OnAvailableBoardsRefreshed;

private:
    void HandleProfileLoaded();
    /// After a run whose trial board has gone.
    void SelectLastPermanentBoard();
    void UpdateList();

    std::vector<Shared<AvailableBoard>> _available;
};

} // namespace VORN::Tarnox
