#include "records/menus/Mail.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(Mail) {
    FIELD(ID, SerializedAs("id"));
}

} // namespace VORN::Tarnox
