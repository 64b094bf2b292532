#include "records/challenges/TopRunMatchmakingRules.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TopRunMatchmakingRules) {
    FIELD(bracketMaxUsers);
}

} // namespace VORN::Tarnox
