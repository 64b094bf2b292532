/*
 * Binds the tiers that follow a season's regular ones to JSON, with both the fixed list and the
 * repeating tier marked required.
 */
#include "records/events/RepeatingTierData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(RepeatingTierData) {
    FIELD(FixedTiers, SerializedAs("fixedTiers"), RequiredAttribute());
    FIELD(IncrementallyRepeatingTier, SerializedAs("incrementallyRepeatingTier"), RequiredAttribute());
}

} // namespace VORN::Tarnox
