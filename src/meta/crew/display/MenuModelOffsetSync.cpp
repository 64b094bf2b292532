/*
 * Makes the sync flag, the offset and its container known to the reflection system.
 */
#include "meta/crew/display/MenuModelOffsetSync.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

VORN_REFLECT(MenuModelOffsetSync, Component) {
    FIELDS(_sync, _offsetObject, _containerObject);
}

} // namespace VORN::Tarnox
