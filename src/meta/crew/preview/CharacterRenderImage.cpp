/*
 * Shows a loaded character model through a render image. ShowCharacter starts a load and returns;
 * the image appears later, when HandleLoaded runs, or is cleared by HandleLoadFailed. The current
 * identifier decides whether a request needs a new load, and it goes back to None on failure and
 * on Cleanup. SetRenderElements supplies the camera and the model's parent, so it belongs before
 * ShowCharacter.
 */
#include "meta/crew/preview/CharacterRenderImage.h"

#include "engine/render/Camera.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/preview/IContentRenderImage.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {

void CharacterRenderImage::OnCreate() {
    if (!_loadAutomatically)
        return;
    // In automatic mode nobody calls ShowCharacter with callbacks, so the model's own event leads
    // to HandleLoaded. The image stays hidden until then.
    _characterModel->OnCharacterLoaded.Add(this, &CharacterRenderImage::HandleLoaded);
    _renderImage->SetEnabled(false);
    SetThinking(true);
}

void CharacterRenderImage::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderImage->SetCamera(renderCamera);
    _modelRoot = modelRoot;
}

void CharacterRenderImage::ShowCharacter(const CharacterOutfitIdentifier& characterIdentifier,
                                         OutfitVisualMode visualMode, bool usePoseAnimator) {
    // Moves the model under the render root; Cleanup brings it back under this component.
    if (_characterModelRoot)
        _characterModelRoot->SetParent(_modelRoot, false);
    // Only character and outfit are compared, so a different visual mode or pose setting does not
    // reload the current character.
    if (characterIdentifier == _currentCharacter) {
        Show();
        return;
    }
    // Set before the load finishes, so asking again for the same character meanwhile does not
    // start a second load.
    _currentCharacter = characterIdentifier;
    // A custom animator wins over the pose animator; HandleLoaded applies it once there is a
    // model.
    _usePoseAnimator = usePoseAnimator && !_customAnimator;
    SetThinking(true);
    // None leaves the model's own placement as it is.
    if (_placement != MenuModelPlacement::None)
        _characterModel->ScreenPlacement = _placement;
    _characterModel->EnableFallback = true;
    _characterModel->LoadAndShowCharacter(characterIdentifier.Character, characterIdentifier.Outfit, visualMode,
                                          _usePoseAnimator, {this, &CharacterRenderImage::HandleLoaded},
                                          {this, &CharacterRenderImage::HandleLoadFailed});
}

void CharacterRenderImage::HandleLoaded() {
    SetThinking(false);
    if (_customAnimator)
        _characterModel->ShowCustomAnimator(_customAnimator);
    // Listeners run before Show, so they can still adjust the model before the image is pointed at
    // it.
    OnCharacterLoaded.Raise(_characterModel);
    _renderImage->SetRenderOneFrame(_renderOneFrame);
    Show();
}

void CharacterRenderImage::HandleLoadFailed() {
    SetThinking(false);
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
    // Forgets the character before raising the event, so a listener can ask for the same one again
    // and get a real load.
    _currentCharacter = CharacterOutfitIdentifier::None;
    OnCharacterLoadFailed.Raise();
}

void CharacterRenderImage::Show() {
    _renderImage->SetEnabled(true);
    _renderImage->SetTarget(&_characterModel->Owner());
}

void CharacterRenderImage::Cleanup() {
    // The pending request is dropped first, before the model is moved and the image loses its
    // target.
    _characterModel->CleanLoadRequest();
    if (_characterModelRoot)
        _characterModelRoot->SetParent(&GetTransform(), false);
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
    _currentCharacter = CharacterOutfitIdentifier::None;
}

bool CharacterRenderImage::IsLoading() const {
    // The overlay's active state is the loading state, so without an overlay this is false.
    return _thinkingOverlay && _thinkingOverlay->ActiveSelf();
}

void CharacterRenderImage::SetThinking(bool thinking) {
    if (_thinkingOverlay)
        _thinkingOverlay->SetActive(thinking);
}

VORN_REFLECT(CharacterRenderImage, Component, IContentRenderImage) {
    FIELDS(_renderImage, _characterModelRoot, _characterModel, _customAnimator, _thinkingOverlay, _renderOneFrame,
           _placement, _loadAutomatically);
}

} // namespace VORN::Tarnox
