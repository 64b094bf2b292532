#include "records/challenges/ParticipationCost.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(ParticipationCost) {
    FIELD(Duration, SerializedAs("duration"));
    FIELD(Cost, SerializedAs("cost"), RequiredAttribute());
}

} // namespace VORN::Tarnox
