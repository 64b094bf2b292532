#pragma once

#include "ui/navigation/StateInfo.h"

namespace VORN::Tarnox {

struct LootBoxData;

/// The box whose possible contents the popup "ui_loot_box_content_popup_view" lists.
struct LootTableContentPopupStateInfo : StateInfo {
    Shared<Tarnox::LootBoxData> LootBoxData; ///< May be empty: the popup then stays empty.
};

} // namespace VORN::Tarnox
