#include "records/challenges/MultiplierMapping.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MultiplierMapping) {
    FIELD(ScoreMultiplierMinimum, SerializedAs("scoreMultiplierMinimum"), RequiredAttribute());
    FIELD(RequirementsMultiplier, SerializedAs("requirementsMultiplier"), RequiredAttribute());
    FIELD(MultiplierRounding, SerializedAs("multiplierRounding"), RequiredAttribute(), MinimumValueAttribute(0));
}

} // namespace VORN::Tarnox
