#include "records/accounts/FriendMetrics.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(FriendMetrics) {
    FIELD(uid);
    FIELD(entries);
}

} // namespace VORN::Tarnox
