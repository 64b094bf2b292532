/*
 * Registers the two dimensions of a tile's grid span with the reflection system.
 */
#include "meta/store/widgets/LayoutCellSize.h"

#include "core/Reflect.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(LayoutCellSize) {
    FIELDS(SizeX, SizeY);
}

} // namespace VORN::Tarnox
