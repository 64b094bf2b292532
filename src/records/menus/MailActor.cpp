#include "records/menus/MailActor.h"

#include "json/JsonAttributes.h"

#include <charconv>

namespace VORN::Tarnox {

VORN_REFLECT(MailActor) {
    FIELD(UID, SerializedAs("uid"));
    FIELD(Name, SerializedAs("name"));
}

} // namespace VORN::Tarnox
