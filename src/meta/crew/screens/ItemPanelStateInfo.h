#pragma once

#include "ui/navigation/StateInfo.h"

#include <string>

namespace VORN::Tarnox {

/// Opens the characters' or the boards' panel on one item.
// TODO(crew): the panels that read it.
struct ItemPanelStateInfo : StateInfo {
    std::string AutoSelectItem; ///< "character.outfit" or "board.upgrade"; empty selects nothing.
};

} // namespace VORN::Tarnox
