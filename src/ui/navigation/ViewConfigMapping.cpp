/*
 * Registers the id and ViewConfig fields of ViewConfigMapping with reflection.
 */
#include "ui/navigation/ViewConfigMapping.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(ViewConfigMapping) {
    FIELDS(id, ViewConfig);
}

} // namespace VORN::Tarnox
