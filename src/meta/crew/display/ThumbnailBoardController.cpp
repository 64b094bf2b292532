/*
 * Registers the per-screen offsets for reflection; the controller's behaviour is in its class
 * body.
 */
#include "meta/crew/display/ThumbnailBoardController.h"

#include <algorithm>
#include <ranges>

#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

namespace VORN::Tarnox {

VORN_REFLECT(ThumbnailBoardController, BoardController) {
    FIELD(_screenOffsets);
}

} // namespace VORN::Tarnox
