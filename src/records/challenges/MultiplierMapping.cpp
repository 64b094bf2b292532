/*
 * Binds one row of the score scaling table to JSON. All three values are required, and the
 * rounding has a schema minimum of 0, the value that means no rounding.
 */
#include "records/challenges/MultiplierMapping.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MultiplierMapping) {
    FIELD(ScoreMultiplierMinimum, SerializedAs("scoreMultiplierMinimum"), RequiredAttribute());
    FIELD(RequirementsMultiplier, SerializedAs("requirementsMultiplier"), RequiredAttribute());
    FIELD(MultiplierRounding, SerializedAs("multiplierRounding"), RequiredAttribute(), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
