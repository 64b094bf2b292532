/*
 * Passes a board with its upgrade on to the hoverboard image, which loads and shows it, and
 * registers that image for reflection.
 */
#include "meta/crew/preview/MeshBoardPreview.h"

#include "core/Reflect.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"

namespace VORN::Tarnox {

void MeshBoardPreview::SetData(const BoardUpgradeIdentifier& board) {
    _renderImage->ShowBoard(board);
}
VORN_REFLECT(MeshBoardPreview, MeshPreview<BoardUpgradeIdentifier>) {
    FIELD(_renderImage);
}

} // namespace VORN::Tarnox
