/*
 * Loads the tab's character each time the tab is enabled and hands it to the render image once its
 * outfit has loaded. _unloadCharacterBehaviour decides whether the load request is cleaned on
 * disable, on destroy or, with DontUnload, by neither.
 */
#include "meta/store/screens/StorePanel.h"

#include "core/Reflect.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {

void StorePanel::OnEnable() {
    TabbedPanel::OnEnable();
    if (!_menuCharacter)
        return;
    // The image stays off until OnOutfitLoadSuccess turns it on, so no empty or outdated picture
    // shows during the load.
    if (_renderImage)
        _renderImage->SetEnabled(false);
    _menuCharacter->LoadAndShowCharacter(_characterBundle, _outfitId, OutfitVisualMode::Menu, false,
                                         {this, &StorePanel::OnOutfitLoadSuccess});
}

void StorePanel::OnOutfitLoadSuccess() {
    if (_decorationAnimator)
        _menuCharacter->ShowCustomAnimator(_decorationAnimator);
    if (!_renderImage)
        return;
    _renderImage->SetEnabled(true);
    // The target is set again after each load, and the image is then marked dirty so that it draws
    // the new outfit.
    _renderImage->SetTarget(&_menuCharacter->Owner());
    _renderImage->SetDirty();
}

void StorePanel::OnDisable() {
    TabbedPanel::OnDisable();
    if (_menuCharacter && _unloadCharacterBehaviour == UnloadBehaviour::UnloadOnDisable)
        _menuCharacter->CleanLoadRequest();
}

void StorePanel::OnDestroy() {
    if (_menuCharacter && _unloadCharacterBehaviour == UnloadBehaviour::UnloadOnDestroy)
        _menuCharacter->CleanLoadRequest();
    TabbedPanel::OnDestroy();
}

VORN_ENUM(StorePanel::UnloadBehaviour, DontUnload, UnloadOnDisable, UnloadOnDestroy);

VORN_REFLECT(StorePanel, TabbedPanel) {
    FIELDS(_renderImage, _menuCharacter, _decorationAnimator, _characterBundle, _outfitId, _unloadCharacterBehaviour);
}

} // namespace VORN::Tarnox
