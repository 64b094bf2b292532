/*
 * Adds a drawn character to the product tile. BuildProduct derives the character from the ID of
 * the product's main item and remembers it, so that a later build redraws only on a change.
 * IsAlreadyOwned asks about that remembered character, so its answer depends on BuildProduct
 * having run, and CleanupElement forgets it.
 */
#include "meta/store/widgets/CharacterShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "records/AppManagers.h"
#include "records/crew/CharacterData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void CharacterShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                            Delegate<bool> onViewportCatcherChange) {
    // Camera and root are copied here, as the character image takes them afterwards.
    ProductShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera),
                                         std::move(onViewportCatcherChange));
    if (_characterRenderImage)
        _characterRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void CharacterShopWidget::CleanupElement() {
    ProductShopWidget::CleanupElement();
    if (_characterRenderImage)
        _characterRenderImage->Cleanup();
    // So that the next binding shows its character again, even the same one.
    _currentCharacter = CharacterOutfitIdentifier::None;
}

bool CharacterShopWidget::IsAlreadyOwned() const {
    // None stands for no character built yet, or a tile already cleaned up; both count as not
    // owned.
    return _currentCharacter != CharacterOutfitIdentifier::None && AppManagers::Characters().IsOwned(_currentCharacter);
}

void CharacterShopWidget::BuildProduct() {
    ProductShopWidget::BuildProduct();
    const Shared<RewardItemData> item = ProductData ? ProductData->GetMainItem() : nullptr;
    if (!item)
        return;
    const CharacterOutfitIdentifier character = CharacterOutfitIdentifier::FromID(item->ID);
    // Refreshing a tile that still shows the same character stops here and leaves its image alone.
    if (character == _currentCharacter)
        return;
    _currentCharacter = character;
    if (_characterRenderImage)
        _characterRenderImage->ShowCharacter(character, OutfitVisualMode::Menu, true);
}

VORN_REFLECT(CharacterShopWidget, ProductShopWidget) {
    FIELDS(_characterRenderImage);
}

} // namespace VORN::Tarnox
