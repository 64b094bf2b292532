#include "records/challenges/ChallengeGroup.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeGroup) {
    FIELD(Start, SerializedAs("start"));
    FIELD(End, SerializedAs("end"));
    FIELD(Players, SerializedAs("players"));
}

} // namespace VORN::Tarnox
