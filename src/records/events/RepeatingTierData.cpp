#include "records/events/RepeatingTierData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(RepeatingTierData) {
    FIELD(FixedTiers, SerializedAs("fixedTiers"), RequiredAttribute());
    FIELD(IncrementallyRepeatingTier, SerializedAs("incrementallyRepeatingTier"), RequiredAttribute());
}

} // namespace VORN::Tarnox
