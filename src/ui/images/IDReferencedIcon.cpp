/*
 * Reflects both fields, so that icon entries can come from data.
 */
#include "ui/images/IDReferencedIcon.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(IDReferencedIcon) {
    FIELDS(Id, Icon);
}

} // namespace VORN::Tarnox
