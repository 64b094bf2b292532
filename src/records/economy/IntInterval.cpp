/*
 * Registers the two private ends for reflection, under their member names.
 */
#include "records/economy/IntInterval.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(IntInterval) {
    FIELDS(_start, _end);
}

} // namespace VORN::Tarnox
