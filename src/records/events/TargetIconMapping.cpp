#include "records/events/TargetIconMapping.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(TargetIconMapping) {
    FIELD(Target, SerializedAs("target"), EnumAsString());
    FIELD(Icon, SerializedAs("icon"));
}

} // namespace VORN::Tarnox
