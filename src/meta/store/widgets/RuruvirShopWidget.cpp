/*
 * Shows one character, chosen by the character data, as a shop tile that stays visible only while
 * the player lacks it. The character leads to its default outfit, and that outfit to the product
 * whose icon the tile loads; ownership of the same character and outfit drives both
 * `ShouldShowWidget` and `UpdateOffer`. These static lookups cache nothing, so a change in the
 * data or in ownership counts from the next call. A tap only queues a popup and starts no purchase
 * here.
 */
#include "meta/store/widgets/RuruvirShopWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "records/AppManagers.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/crew/OutfitData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

CharacterOutfitIdentifier RuruvirShopWidget::RuruvirCharacter() {
    // The collection, its `DefaultCharacters` or the character itself may be missing; each of
    // these gaps ends in `None`, which the methods below read as nothing to offer.
    const Shared<CharacterDataCollection> characters = GameDataManager::Instance().Characters();
    const Shared<CharacterData> character =
        characters && characters->DefaultCharacters
            ? characters->GetCharacter(characters->DefaultCharacters->FirstIAPCharacterID)
            : nullptr;
    if (!character)
        return CharacterOutfitIdentifier::None;
    return CharacterOutfitIdentifier::FromIDs(character->ID, character->GetDefaultOutfitId());
}

Shared<ProductData> RuruvirShopWidget::RuruvirProduct() {
    const CharacterOutfitIdentifier character = RuruvirCharacter();
    const Shared<CharacterDataCollection> characters = GameDataManager::Instance().Characters();
    // A character other than `None` was found through the collection, so `characters` is used
    // without a null check on that path.
    const Shared<OutfitData> outfit = character == CharacterOutfitIdentifier::None
                                          ? nullptr
                                          : characters->GetOutfit(character.Character, character.Outfit);
    return outfit && !outfit->UnlockProduct.empty()
               ? GameDataManager::Instance().Products()->GetProduct(outfit->UnlockProduct)
               : nullptr;
}

bool RuruvirShopWidget::IsRuruvirOwned() {
    const CharacterOutfitIdentifier character = RuruvirCharacter();
    return character == CharacterOutfitIdentifier::None || AppManagers::Characters().IsOwned(character);
}

void RuruvirShopWidget::UpdateOffer(SceneObject& offer) {
    const bool show = !IsRuruvirOwned();
    offer.SetActive(show);
    const Ref<ShopWidget> tile = offer.GetComponent<ShopWidget>();
    // A tile that already has a cell is left alone, so repeated calls only switch the visibility.
    // If the character is owned at the first call, no cell is bound until a later call finds it
    // not owned.
    if (!show || !tile || tile->ShopWidgetData)
        return;
    auto cell = New<Tarnox::ShopWidgetData>();
    cell->SetProduct(RuruvirProduct());
    tile->BuildElement(std::move(cell), 0, {});
}

bool RuruvirShopWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return !IsRuruvirOwned();
}

void RuruvirShopWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                                          Delegate<bool> onViewportCatcherChange) {
    // The camera and the model root are copied here because the character image needs them below;
    // the last two arguments are not used again and can be moved.
    ShopWidget::SetRenderElements(renderCamera, modelRoot, std::move(orthoCamera), std::move(onViewportCatcherChange));
    if (_characterRenderImage)
        _characterRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void RuruvirShopWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    if (_characterRenderImage)
        _characterRenderImage->Cleanup();
}

void RuruvirShopWidget::RefreshWidget() {
    // The product comes from the character data and not from the bound cell. `BuildElement` has
    // just cleared `ProductData`, so it has to be set again before the icon is read.
    ProductData = RuruvirProduct();
    if (_portraitLoader && ProductData && !ProductData->Icon.empty())
        _portraitLoader->Request(ProductData->Icon, nullptr);
    if (_characterRenderImage && RuruvirCharacter() != CharacterOutfitIdentifier::None)
        _characterRenderImage->ShowCharacter(RuruvirCharacter(), OutfitVisualMode::Menu, true);
    if (_button)
        _button->Owner().SetActive(true);
}

void RuruvirShopWidget::HandleOnClickButton() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiBuyRuruvirPopupView);
}

void RuruvirShopWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_button)
        _button->OnClick.Add(this, &RuruvirShopWidget::HandleOnClickButton);
}

void RuruvirShopWidget::OnDestroy() {
    // Without this the button would keep a handler bound to a destroyed tile.
    if (_button)
        _button->OnClick.RemoveAll(this);
    ShopWidget::OnDestroy();
}
VORN_REFLECT(RuruvirShopWidget, ShopWidget) {
    FIELDS(_characterRenderImage, _portraitLoader, _button);
}

} // namespace VORN::Tarnox
