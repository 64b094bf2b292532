/*
 * Hands a preview's item to its render image, characters in menu mode without the pose animator
 * and boards with their upgrade, and registers the image fields for reflection.
 */
#include "meta/crew/preview/MeshPreview.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

void MeshCharacterPreview::SetData(const CharacterOutfitIdentifier& character) {
    _renderImage->ShowCharacter(character, OutfitVisualMode::Menu, false);
}

void MeshBoardPreview::SetData(const BoardUpgradeIdentifier& board) {
    _renderImage->ShowBoard(board);
}

VORN_REFLECT(MeshCharacterPreview, MeshPreview<CharacterOutfitIdentifier>) {
    FIELD(_renderImage);
}
VORN_REFLECT(MeshBoardPreview, MeshPreview<BoardUpgradeIdentifier>) {
    FIELD(_renderImage);
}

} // namespace VORN::Tarnox
