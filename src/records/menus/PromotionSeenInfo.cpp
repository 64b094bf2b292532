/*
 * Maps the two times of a promotion's cool-down to JSON.
 */
#include "records/menus/PromotionSeenInfo.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionSeenInfo) {
    // The stored name differs from the member; changing it would lose the cool-downs in existing
    // saves.
    FIELD(NextShowTime, SerializedAs("lastSeenTime"));
    FIELD(RemoveAtTime, SerializedAs("removeAtTime"));
}

} // namespace VORN::Tarnox
