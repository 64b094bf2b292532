#pragma once

#include "core/Ref.h"
#include "ui/navigation/StateInfo.h"
#include <string>

namespace VORN::Tarnox {

class ISkinnableItem;

/// The payload of "ui_non_consumable_inspect_popup_view": a character or a board, and the skin to show first.
struct SkinnableItemPurchasePopupStateInfo : StateInfo {
    Shared<ISkinnableItem> Item;
    std::string SelectedSkinId; ///< An outfit or board upgrade id; empty for the item's first skin.
};

} // namespace VORN::Tarnox
