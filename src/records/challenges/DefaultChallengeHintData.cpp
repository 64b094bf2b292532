#include "records/challenges/DefaultChallengeHintData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultChallengeHintData) {
    FIELD(HoverboardHint, SerializedAs("hoverboardHint"), RequiredAttribute());
}

} // namespace VORN::Tarnox
