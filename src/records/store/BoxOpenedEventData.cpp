/*
 * Exposes the opened box's id and origin to reflection.
 */
#include "records/store/BoxOpenedEventData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoxOpenedEventData) {
    FIELDS(Id, Origin);
}

} // namespace VORN::Tarnox
