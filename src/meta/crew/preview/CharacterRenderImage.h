#pragma once

#include "meta/crew/display/MenuModelTransformOffset.h"
#include "meta/crew/preview/IContentRenderImage.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN {
class Camera;
class AnimatorController;
} // namespace VORN

namespace VORN::Tarnox {

class MenuCharacter;
class RenderImage;

/// Shows one character outfit through a `RenderImage`, with a busy overlay while it loads. Idle (no character, image
/// off) until the first show and after `Cleanup`; a show of the current character only shows it again, even when its
/// load is still on its way. Main thread only.
class CharacterRenderImage final : public Component, public IContentRenderImage {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void ShowCharacter(const CharacterOutfitIdentifier& characterIdentifier, OutfitVisualMode visualMode,
                       bool usePoseAnimator);
    /// Cancels the load, gives the model root back to this object and forgets the character.
    void Cleanup();

    const CharacterOutfitIdentifier& CurrentCharacter() const { return _currentCharacter; }
    Ref<MenuCharacter> Character() const { return _characterModel; }
    bool IsLoading() const;

    Event<Ref<MenuCharacter>> OnCharacterLoaded; ///< Once a load is on screen.
    /// Once a load (its silhouette too) has failed: the image stays off and the character is forgotten, so that a
    /// later show of it tries again.
    Event<> OnCharacterLoadFailed;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void HandleLoaded();
    void HandleLoadFailed();
    void Show();
    void SetThinking(bool thinking);

    Ref<RenderImage> _renderImage;
    Ref<Transform> _characterModelRoot; ///< Moved under the model root while shown; may be none.
    Ref<MenuCharacter> _characterModel;
    Shared<AnimatorController> _customAnimator; ///< Applied after every load in place of the pose animator.
    Ref<SceneObject> _thinkingOverlay;
    bool _renderOneFrame = false;                             ///< Draws once per change instead of every frame.
    MenuModelPlacement _placement = MenuModelPlacement::None; ///< Given to the character unless `None`.
    bool _loadAutomatically = false; ///< The character loads its own configured outfit; this shows it when loaded.

    Ref<Transform> _modelRoot;
    bool _usePoseAnimator = false;
    CharacterOutfitIdentifier _currentCharacter;
};

} // namespace VORN::Tarnox
