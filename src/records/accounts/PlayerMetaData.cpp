#include "records/accounts/PlayerMetaData.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(PlayerMetaData) {
    FIELD(key);
    FIELD(value);
}

} // namespace VORN::Tarnox
