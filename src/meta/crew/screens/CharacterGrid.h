/*
 * Declares the character version of the skinnable item grid, which supplies only the selected
 * identifier and the item list.
 */
#pragma once

#include <functional>

#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"

namespace VORN::Tarnox {

class CharacterGrid final : public SkinnableItemGrid {
public:
    ItemSkinIdentifier SelectedItemIdentifier() const override;
    std::vector<Shared<ISkinnableItem>> GetItems() const override;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
