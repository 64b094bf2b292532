/*
 * Merges injected boards into the section, either by extending a known board or by replacing it,
 * and logs what was added.
 */
#include "records/crew/BoardDataCollection.h"

#include "core/EngineLog.h"
#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {
namespace {

void LogAdded(const std::string& id, bool wasKnown) {
    EngineLog::Info((wasKnown ? " [Add new content] Added upgrade to board " : " [Add new content] Added new board ") +
                    id);
}
} // namespace

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& data) {
    for (const auto& board : data) {
        // A new board is stored as the same shared record, not as a copy, so later merges change
        // the caller's record too.
        const auto [entry, isNew] = Boards.try_emplace(board->ID, board);
        // The upgrades are copied first because both pointers may be the same record, and
        // appending to a list while reading it breaks the iteration.
        if (!isNew)
            std::ranges::copy(std::vector(board->Upgrades), std::back_inserter(entry->second->Upgrades));
        // A known board that brings no upgrades changes nothing and is not logged.
        if (isNew || !board->Upgrades.empty())
            LogAdded(board->ID, !isNew);
    }
}

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& data, BoardDataCollection& collection) {
    // The index operator creates a null entry for an unknown id, so a null old value means a new
    // board.
    for (const auto& board : data)
        LogAdded(board->ID, std::exchange(collection.Boards[board->ID], board) != nullptr);
}

VORN_REFLECT(BoardDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(DefaultBoards, SerializedAs("defaultBoards"));
    FIELD(Boards, SerializedAs("boards"));
}

} // namespace VORN::Tarnox
