/*
 * Maps both strings to the lower-case names used in JSON, neither of them required.
 */
#include "records/menus/MailActor.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <charconv>

namespace VORN::Tarnox {

VORN_REFLECT(MailActor) {
    FIELD(UID, SerializedAs("uid"));
    FIELD(Name, SerializedAs("name"));
}

} // namespace VORN::Tarnox
