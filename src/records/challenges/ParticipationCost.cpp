/*
 * Binds the price of access to JSON. The cost is marked as required, while the duration is not.
 */
#include "records/challenges/ParticipationCost.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(ParticipationCost) {
    FIELD(Duration, SerializedAs("duration"));
    FIELD(Cost, SerializedAs("cost"), RequiredAttribute());
}

} // namespace VORN::Tarnox
