/*
 * Binds one table's daily count to JSON; the key "nextRolledIndex" differs from the member's name
 * and must stay for saved counts to load.
 */
#include "records/economy/LootRolledEntry.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(LootRolledEntry) {
    FIELD(Id, SerializedAs("id"));
    FIELD(LastUpdateDay, SerializedAs("lastUpdateDay"));
    FIELD(NextRollIndex, SerializedAs("nextRolledIndex"));
}

} // namespace VORN::Tarnox
