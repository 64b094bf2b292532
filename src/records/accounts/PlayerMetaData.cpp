/*
 * Registers both text fields of a key and value entry.
 */
#include "records/accounts/PlayerMetaData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(PlayerMetaData) {
    FIELD(key);
    FIELD(value);
}

} // namespace VORN::Tarnox
