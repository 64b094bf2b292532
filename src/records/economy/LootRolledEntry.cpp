#include "records/economy/LootRolledEntry.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LootRolledEntry) {
    FIELD(Id, SerializedAs("id"));
    FIELD(LastUpdateDay, SerializedAs("lastUpdateDay"));
    FIELD(NextRollIndex, SerializedAs("nextRolledIndex"));
}

} // namespace VORN::Tarnox
