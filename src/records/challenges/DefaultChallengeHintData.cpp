/*
 * Ties the default hints to their JSON names; the hoverboard hint must be given.
 */
#include "records/challenges/DefaultChallengeHintData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(DefaultChallengeHintData) {
    FIELD(HoverboardHint, SerializedAs("hoverboardHint"), RequiredAttribute());
}

} // namespace VORN::Tarnox
