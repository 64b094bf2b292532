#include "records/events/MissionSetData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MissionSetData) {
    FIELD(Missions, SerializedAs("missionSet"), RequiredAttribute());
    FIELD(Reward, SerializedAs("reward"));
}

} // namespace VORN::Tarnox
