#pragma once

#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "ui/navigation/StateInfo.h"

#include <variant>

namespace VORN::Tarnox {

using ItemIdentifier = std::variant<std::monostate, CharacterOutfitIdentifier, BoardUpgradeIdentifier>;

/// Opens "ui_characters_popup_view" or "ui_boards_popup_view" on an item: a character for the one, a board for the
/// other; the panel of the other kind ignores it.
struct ItemPanelStateInfo : StateInfo {
    explicit ItemPanelStateInfo(ItemIdentifier autoSelectItem = {}) : AutoSelectItem(std::move(autoSelectItem)) {}

    ItemIdentifier AutoSelectItem;
};

} // namespace VORN::Tarnox
