#pragma once

#include "records/crew/ISkinData.h"
#include "records/crew/SkinnableItemData.h"

namespace VORN::Tarnox {

struct OutfitData : ISkinData {
    std::string_view SkinId() const override { return ID; }
    std::string_view SkinProductId() const override { return UnlockProduct; }

    std::string ID; ///< Required; unique within the character, in any letter case. The first outfit is the default.
    std::string ReferenceId;         ///< "character.outfit".
    std::string UnlockProduct;       ///< The product id that buys it; empty for none.
    std::string IconForegroundColor; ///< "#RRGGBB" of its skin button's icon; a wrong or empty text gives the default.
    std::string IconBackgroundColor; ///< "#RRGGBB" behind that icon; a wrong or empty text gives the default.
};

} // namespace VORN::Tarnox
