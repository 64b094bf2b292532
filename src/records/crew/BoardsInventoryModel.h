#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/OwnedBoardEntry.h"
#include "records/profile/ExpirableValue.h"
#include "records/profile/ModelBase.h"

namespace VORN::Tarnox {

/// The boards that the player owns, and the one selected.
class BoardsInventoryModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "boards_inventory.json";

    std::string_view Identifier() const override { return "boards"; }
    std::string_view FileName() const override { return FilePath; }

    Shared<OwnedBoardEntry> GetOwnedBoard(std::string_view boardId) const;
    /// Also true for a board that is not owned at all.
    bool IsTemporaryOwnership(std::string_view board) const;
    bool HasBoardUpgrade(const BoardUpgradeIdentifier& identifier) const;
    bool OwnsSelectedBoard() const { return HasBoardUpgrade(BoardUpgradeIdentifier::FromID(SelectedBoard)); }
    /// Those owned for good.
    int NumberOfOwnedBoards() const;

    /// Selecting a borrowed board remembers the permanent selection to return to.
    void SetSelectedBoard(std::string board);
    void SetUpgradeState(std::string_view board, std::string_view upgrade, bool isOn);
    /// For good. `upgrade` may be empty; a new one is switched on.
    Shared<OwnedBoardEntry> AddBoard(std::string_view board, std::string_view upgrade = {});
    /// Each id is "board" or "board.upgrade".
    void AddMissingBoards(const std::vector<std::string>& ids);
    /// One run was played with the selected board.
    void ConsumeBoardUsage();
    void CheckExpired(int64_t clientUnixTime);

    /// "board" or "board.upgrade"; a board that fails to load gives way to the first starting board.
    std::string SelectedBoard;
    std::optional<std::string>
        LastPermanentSelectedBoard; ///< Absent until a borrowed board is selected; empty once restored.
    /// By board id; a borrowed one expires.
    OrderedMap<std::string, ExpirableValue<Shared<OwnedBoardEntry>>> OwnedBoards;
};

} // namespace VORN::Tarnox
