#include "records/crew/BoardUpgradeIdentifier.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

const BoardUpgradeIdentifier BoardUpgradeIdentifier::None;

BoardUpgradeIdentifier BoardUpgradeIdentifier::FromID(std::string_view id) {
    auto [board, upgrade] = ItemSkinIdentifier::FromId(id);
    return {std::move(board), std::move(upgrade)};
}

std::string BoardUpgradeIdentifier::BuildString(std::string_view board, std::string_view upgrade) {
    return ItemSkinIdentifier::Join(board, upgrade);
}

bool BoardUpgradeIdentifier::operator==(const BoardUpgradeIdentifier& other) const {
    return Board == other.Board && ItemSkinIdentifier::IsSameSkin(Upgrade, other.Upgrade);
}

VORN_REFLECT(BoardUpgradeIdentifier) {
    FIELD(Board, SerializedAs("board"));
    FIELD(Upgrade, SerializedAs("upgrade"));
}

} // namespace VORN::Tarnox
