/*
 * Lets the two flags be read from JSON by name.
 */
#include "profile/imports/BoardThemeLevel.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardThemeLevel) {
    FIELDS(isOwned, isActive);
}

} // namespace VORN::Tarnox
