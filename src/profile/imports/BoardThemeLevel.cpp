#include "profile/imports/BoardThemeLevel.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardThemeLevel) {
    FIELDS(isOwned, isActive);
}

} // namespace VORN::Tarnox
