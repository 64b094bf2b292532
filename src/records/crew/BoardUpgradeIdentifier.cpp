/*
 * Converts between a board with its upgrade and the single text that names both. Splitting,
 * joining and comparing skins are left to ItemSkinIdentifier, so the text format is not repeated
 * here.
 */
#include "records/crew/BoardUpgradeIdentifier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <map>

namespace VORN::Tarnox {

const BoardUpgradeIdentifier BoardUpgradeIdentifier::None;

BoardUpgradeIdentifier BoardUpgradeIdentifier::FromID(std::string_view id) {
    // Each text is parsed once for the whole process, and never forgotten.
    static std::map<std::string, BoardUpgradeIdentifier, std::less<>> parsed;
    // The transparent comparison lets a string_view be looked up without building a string.
    if (const auto found = parsed.find(id); found != parsed.end())
        return found->second;
    const auto& [board, upgrade] = ItemSkinIdentifier::FromId(id);
    return parsed.try_emplace(std::string(id), BoardUpgradeIdentifier{board, upgrade}).first->second;
}

std::string BoardUpgradeIdentifier::BuildString(std::string_view board, std::string_view upgrade) {
    return ItemSkinIdentifier::Join(board, upgrade);
}

// Boards must match exactly, while upgrades are equal whenever IsSameSkin says so, even if their
// texts differ.
bool BoardUpgradeIdentifier::operator==(const BoardUpgradeIdentifier& other) const {
    return Board == other.Board && ItemSkinIdentifier::IsSameSkin(Upgrade, other.Upgrade);
}

VORN_REFLECT(BoardUpgradeIdentifier) {
    FIELD(Board, SerializedAs("board"));
    FIELD(Upgrade, SerializedAs("upgrade"));
}

} // namespace VORN::Tarnox
