/*
 * Registers the object, position and rotation of an added board part as reflected fields.
 */
#include "meta/crew/display/BoardAddition.h"

#include <algorithm>
#include <ranges>

#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/display/MenuHoverboardController.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardAddition) {
    FIELDS(SceneObject, Position, Rotation);
}

} // namespace VORN::Tarnox
