/*
 * Binds one roll's chance of a raised multiplier to JSON, with the chance held between 0 and 1.
 */
#include "records/economy/MultiplierOverrideEntry.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/MaximumValueAttribute.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MultiplierOverrideEntry) {
    // Must be given, since the default 0 would silently mean the first roll.
    FIELD(Index, SerializedAs("index"), RequiredAttribute());
    FIELD(ActivationChance, SerializedAs("activationChance"), RequiredAttribute(), MinimumValueAttribute(0),
          MaximumValueAttribute(1));
}

} // namespace VORN::Tarnox
