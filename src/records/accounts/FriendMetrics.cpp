/*
 * Reflects a friend's id and figures without giving them separate serialized names.
 */
#include "records/accounts/FriendMetrics.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(FriendMetrics) {
    FIELD(uid);
    FIELD(entries);
}

} // namespace VORN::Tarnox
