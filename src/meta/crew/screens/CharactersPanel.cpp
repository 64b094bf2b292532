/*
 * Connects the shared item panel to the characters manager, which answers its questions about
 * items, availability and selection. While the panel is enabled, it also follows two manager
 * events: a new selection moves the details and the highlight, and a refreshed list rebuilds the
 * grid. Both subscriptions last from OnEnable to OnDisable.
 */
#include "meta/crew/screens/CharactersPanel.h"

#include "core/Reflect.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

// Characters.

void CharactersPanel::OnEnable() {
    SkinnableItemPanel::OnEnable();
    // Comes after the base call, which may use a pending notification to choose the highlighted
    // item; clearing first would take that hint away.
    ClearPanelNotifications();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.Add(this, &CharactersPanel::HandleSelectedCharacterChanged);
    characters.OnAvailableCharactersRefreshed.Add(this, &CharactersPanel::HandleCharactersRefreshed);
}

void CharactersPanel::OnDisable() {
    SkinnableItemPanel::OnDisable();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnSelectedCharacterChanged.RemoveAll(this);
    characters.OnAvailableCharactersRefreshed.RemoveAll(this);
}

ItemSkinIdentifier CharactersPanel::GetItemIdentifierFromNotification(std::string_view notificationPath) const {
    const CharacterOutfitIdentifier id = CharacterOutfitIdentifier::FromID(notificationPath);
    return {id.Character, id.Outfit};
}

Shared<ISkinnableItem> CharactersPanel::GetItem(std::string_view itemId) const {
    // A null result makes InitializeDetailsPanel log a warning and leave the details as they are.
    return AppManagers::Characters().GetCharacter(itemId);
}

bool CharactersPanel::IsItemAvailable(const ItemSkinIdentifier& identifier) const {
    return AppManagers::Characters().IsAvailable(identifier.ItemId, identifier.SkinId);
}

void CharactersPanel::SelectItem(const ISkinnableItem& item) {
    // An item of another type is ignored instead of being selected.
    if (const auto* character = dynamic_cast<const AvailableCharacter*>(&item))
        AppManagers::Characters().SelectCharacter(*character);
}

bool CharactersPanel::ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const {
    // A payload that names a board, or nothing, leaves this panel's highlight alone.
    return std::holds_alternative<CharacterOutfitIdentifier>(stateInfo.AutoSelectItem);
}

std::string_view CharactersPanel::NotificationRoot() const {
    return InGameNotificationsHelper::CategoryCharacters;
}

std::string_view CharactersPanel::MainNotificationPath() const {
    return InGameNotificationsHelper::CategoryCharactersMain;
}

void CharactersPanel::HandleSelectedCharacterChanged(CharacterOutfitIdentifier character) {
    const Shared<ISkinnableItem> shown = _itemDetails ? _itemDetails->Item() : nullptr;
    // Compares the character only. If the details already show "nova", a change of its outfit from
    // "classic" to "neon" ends here, and neither the details nor the highlight is touched.
    if (shown && shown->ID() == character.Character)
        return;
    const ItemSkinIdentifier identifier{character.Character, character.Outfit};
    InitializeDetailsPanel(identifier);
    _itemGrid->SetHighlightedItem(identifier, true);
}

void CharactersPanel::HandleCharactersRefreshed() {
    const CharacterOutfitIdentifier selected = CharactersManager::SelectedCharacter();
    const ItemSkinIdentifier identifier{selected.Character, selected.Outfit};
    // The highlight moves before the rebuild, so the grid is rebuilt with the current selection
    // already marked.
    _itemGrid->SetHighlightedItem(identifier, false);
    InitializeDetailsPanel(identifier);
    _itemGrid->RebuildGrid();
}
VORN_REFLECT(CharactersPanel, SkinnableItemPanel) {}

} // namespace VORN::Tarnox
