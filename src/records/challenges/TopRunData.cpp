/*
 * Registers the tournament section's fields and marks the type as a whole with the validation
 * attribute.
 */
#include "records/challenges/TopRunData.h"

#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(UpdateFrequency);
    FIELD(Countries);
    FIELD(Rules);
}

} // namespace VORN::Tarnox
