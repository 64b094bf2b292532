/*
 * Fills one grid cell with a character's preview picture and keeps it in step with the selected
 * character. The picture follows the character's last selected outfit, which is read anew on each
 * visual update. Cells drop their image when cleaned up or disabled, and they listen to the
 * characters manager from creation to destruction.
 */
#include "meta/crew/screens/CharacterGridCell.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/RenderImage.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Characters.

std::string CharacterGridCell::PreviewImageId(std::string_view character, std::string_view outfit) {
    // The whole id is lowered, not just the names: "Nova" and "Neon" give
    // "nova_neon_preview_small".
    return ToLower(Format("{0}_{1}_preview_small", character, outfit));
}

void CharacterGridCell::OnCreate() {
    SkinnableItemGridCell::OnCreate();
    AppManagers::Characters().OnSelectedCharacterChanged.Add(this, &CharacterGridCell::HandleCharacterChanged);
}

void CharacterGridCell::OnDestroy() {
    SkinnableItemGridCell::OnDestroy();
    // Pairs with the Add in OnCreate; without it the manager's event would still call a destroyed
    // cell.
    AppManagers::Characters().OnSelectedCharacterChanged.RemoveAll(this);
}

void CharacterGridCell::HandleCharacterChanged(CharacterOutfitIdentifier character) {
    HandleSelectedItemChanged({character.Character, character.Outfit});
}

ItemSkinIdentifier CharacterGridCell::DisplayedItemIdentifier() const {
    if (!Item())
        return {};
    // The skin comes from the item's own id, not from _displayedSkinId, so it may differ from the
    // outfit in the picture.
    const auto id = CharacterOutfitIdentifier::FromID(Item()->ID());
    return {id.Character, id.Outfit};
}

std::string CharacterGridCell::GetNotificationPath() const {
    return InGameNotificationsHelper::CharacterNotification(Item()->ID());
}

void CharacterGridCell::UpdateVisuals() {
    SkinnableItemGridCell::UpdateVisuals();
    // Needs an item, and one that is an AvailableCharacter: the cast is unchecked and relies on
    // CharacterGrid handing out nothing else.
    const auto& character = static_cast<const AvailableCharacter&>(*Item());
    _displayedSkinId = character.GetLastSelectedOutfitOrDefault();
    const std::string imageId = PreviewImageId(character.ID(), _displayedSkinId);
    // Old image and fallbacks go first; cleaning the fallbacks later would drop the one registered
    // for this id.
    _imageLoader->Clean();
    _imageLoader->CleanFallbacks();
    _imageLoader->RegisterAssetFallback(imageId, std::string(FallbackImage));
    _imageLoader->Request(imageId);
}

void CharacterGridCell::RefreshSelected(const std::string& displayedSkin) {
    SkinnableItemGridCell::RefreshSelected(displayedSkin);
    // The base gets the skin passed in, while the picture is rebuilt from the character's last
    // selected outfit. An empty cell has nothing to draw.
    if (Item())
        UpdateVisuals();
}

void CharacterGridCell::CleanupElement() {
    SkinnableItemGridCell::CleanupElement();
    _imageLoader->Clean();
}

void CharacterGridCell::DisableCell() {
    SkinnableItemGridCell::DisableCell();
    _imageLoader->Clean();
}
VORN_REFLECT(CharacterGridCell, SkinnableItemGridCell) {
    FIELD(_imageLoader);
}

} // namespace VORN::Tarnox
