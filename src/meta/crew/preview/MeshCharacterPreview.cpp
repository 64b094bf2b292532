/*
 * Passes a character outfit on to its render image, in the menu visual mode and without the pose
 * animator, and registers that image for reflection.
 */
#include "meta/crew/preview/MeshCharacterPreview.h"

#include "core/Reflect.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"

namespace VORN::Tarnox {

void MeshCharacterPreview::SetData(const CharacterOutfitIdentifier& character) {
    _renderImage->ShowCharacter(character, OutfitVisualMode::Menu, false);
}

VORN_REFLECT(MeshCharacterPreview, MeshPreview<CharacterOutfitIdentifier>) {
    FIELD(_renderImage);
}

} // namespace VORN::Tarnox
