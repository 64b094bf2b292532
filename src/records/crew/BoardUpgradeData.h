#pragma once

#include "records/crew/BoardVariationData.h"
#include "records/crew/ISkinData.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

struct BoardUpgradeData : ISkinData {
    std::string_view SkinId() const override { return ID; }
    std::string_view SkinProductId() const override { return UnlockProduct(); }
    std::string_view UnlockProduct() const { return Variation ? std::string_view(Variation->UnlockProduct) : ""; }

    std::string ID; ///< Required; unique within the board, in any letter case. "default" is the plain board's.
    Shared<BoardVariationData> Variation; ///< Null gives an upgrade without power or product.
};

} // namespace VORN::Tarnox
