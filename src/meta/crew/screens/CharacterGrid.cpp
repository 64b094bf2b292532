/*
 * Feeds the shared grid with characters: the manager's selected character and outfit become the
 * selected item, and its available characters become the cells' items.
 */
#include "meta/crew/screens/CharacterGrid.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "ui/scrolling/ScrollListSnapping.h"

namespace VORN::Tarnox {

ItemSkinIdentifier CharacterGrid::SelectedItemIdentifier() const {
    const CharacterOutfitIdentifier selected = CharactersManager::SelectedCharacter();
    return {selected.Character, selected.Outfit};
}

std::vector<Shared<ISkinnableItem>> CharacterGrid::GetItems() const {
    const auto& available = AppManagers::Characters().GetAvailableCharacters();
    // The range constructor keeps the manager's order and converts each handle to the interface
    // type the grid works with.
    return {available.begin(), available.end()};
}
VORN_REFLECT(CharacterGrid, SkinnableItemGrid) {}

} // namespace VORN::Tarnox
