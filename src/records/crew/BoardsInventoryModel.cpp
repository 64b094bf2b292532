/*
 * Keeps the owned boards by id, each with its own expiry, next to the selected board. Lookups go
 * through `GetOwnedBoard`, which does not look at the expiry, so a borrowed board counts as owned
 * until `CheckExpired` removes it. Changes end with `NotifyChanges`, after the new state is in
 * place.
 */
#include "records/crew/BoardsInventoryModel.h"

namespace VORN::Tarnox {

Shared<OwnedBoardEntry> BoardsInventoryModel::GetOwnedBoard(std::string_view boardId) const {
    return boardId.empty() ? nullptr : OwnedBoards.ValueOr(boardId).Value;
}

bool BoardsInventoryModel::IsTemporaryOwnership(std::string_view board) const {
    const auto* entry = OwnedBoards.Find(board);
    return !entry || !entry->IsPermanent();
}

// The plain board needs no upgrade entry: owning the board is enough, for good or on loan.
bool BoardsInventoryModel::HasBoardUpgrade(const BoardUpgradeIdentifier& identifier) const {
    const auto board = GetOwnedBoard(identifier.Board);
    return board && (identifier.IsDefault() || board->HasUpgrade(identifier.Upgrade));
}

int BoardsInventoryModel::NumberOfOwnedBoards() const {
    return static_cast<int>(std::ranges::count_if(
        OwnedBoards, [](const auto& entry) { return entry.second.Value && entry.second.IsPermanent(); }));
}

void BoardsInventoryModel::SetSelectedBoard(std::string board) {
    // Tested before the assignment below, while `SelectedBoard` still holds the old choice. Going
    // from one borrowed board to another keeps the permanent one remembered earlier.
    if (IsTemporaryOwnership(board) && !IsTemporaryOwnership(SelectedBoard))
        LastPermanentSelectedBoard = SelectedBoard;
    SelectedBoard = std::move(board);
    NotifyChanges();
}

void BoardsInventoryModel::SetUpgradeState(std::string_view board, std::string_view upgrade, bool isOn) {
    if (const auto entry = GetOwnedBoard(board)) {
        entry->SetUpgradeState(upgrade, isOn);
        NotifyChanges();
    }
}

Shared<OwnedBoardEntry> BoardsInventoryModel::AddBoard(std::string_view board, std::string_view upgrade) {
    auto entry = GetOwnedBoard(board);
    if (!entry) {
        entry = New<OwnedBoardEntry>();
        entry->ID = board;
    }
    // Wraps the same entry anew, so a borrowed board becomes permanent and keeps the upgrades it
    // had.
    OwnedBoards[board] = ExpirableFactory::Permanent(entry);
    if (!IsDefaultSkin(upgrade))
        entry->AddUpgrade(upgrade, true);
    NotifyChanges();
    return entry;
}

void BoardsInventoryModel::AddMissingBoards(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (GetOwnedBoard(id))
            continue;
        const auto identifier = BoardUpgradeIdentifier::FromID(id);
        AddBoard(identifier.Board, identifier.Upgrade);
    }
}

void BoardsInventoryModel::ConsumeBoardUsage() {
    auto* board = OwnedBoards.Find(SelectedBoard);
    if (!board || !board->Value)
        return;
    bool consumed = board->ConsumeRun();
    for (auto& [id, upgrade] : board->Value->OwnedUpgrades) {
        // `|=` does not short-circuit, so each upgrade uses up its run even when the board has
        // already reported a change.
        if (upgrade.Value)
            consumed |= upgrade.ConsumeRun();
    }
    if (consumed)
        NotifyChanges();
}

void BoardsInventoryModel::CheckExpired(int64_t clientUnixTime) {
    const auto isExpired = [&](const auto& entry) { return entry.second.IsExpired(clientUnixTime); };
    // Whole boards go first, then the upgrades of those that remain; all removals share one
    // notification.
    size_t removed = OwnedBoards.EraseIf(isExpired);
    for (const auto& [id, board] : OwnedBoards) {
        if (board.Value)
            removed += board.Value->OwnedUpgrades.EraseIf(isExpired);
    }
    if (removed > 0)
        NotifyChanges();
}

VORN_REFLECT(BoardsInventoryModel, ModelBase) {
    FIELD(SelectedBoard, SerializedAs("selected"));
    FIELD(LastPermanentSelectedBoard, SerializedAs("lastPermanentSelectedBoard"));
    FIELD(OwnedBoards, SerializedAs("owned"));
}

} // namespace VORN::Tarnox
