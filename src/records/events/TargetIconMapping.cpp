/*
 * Ties a mission target, written by name, to an icon in JSON; neither key is marked as required.
 */
#include "records/events/TargetIconMapping.h"

#include "core/Reflect.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(TargetIconMapping) {
    FIELD(Target, SerializedAs("target"), EnumAsString());
    FIELD(Icon, SerializedAs("icon"));
}

} // namespace VORN::Tarnox
