#pragma once

#include "ui/images/IDReferencedItemVisuals.h"

namespace VORN::Tarnox {

/// The icon and menu model of a loot box's look, by the look's id.
class LootboxVisuals : public IDReferencedItemVisuals {
public:
    static constexpr const char* MenuItem = "LootBoxVisuals";
};

} // namespace VORN::Tarnox
