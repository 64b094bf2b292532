#pragma once

#include "core/OrderedMap.h"
#include "records/crew/BoardData.h"
#include "records/crew/DefaultBoardsData.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

/// The game-data section "boards". Board ids are matched exactly.
struct BoardDataCollection {
    bool BoardExists(std::string_view boardId) const { return GetBoard(boardId) != nullptr; }
    Shared<BoardData> GetBoard(std::string_view boardId) const {
        return boardId.empty() ? nullptr : Boards.ValueOr(boardId);
    }

    /// For the content injector: the first adds the upgrades of a known board to it, the second replaces it.
    void AddBoardsData(const std::vector<Shared<BoardData>>& data);
    static void AddBoardsData(const std::vector<Shared<BoardData>>& data, BoardDataCollection& collection);

    Shared<DefaultBoardsData> DefaultBoards = New<DefaultBoardsData>(); ///< What a new profile starts with.
    OrderedMap<std::string, Shared<BoardData>> Boards;                  ///< By board id.
};

} // namespace VORN::Tarnox
