/*
 * Binds a mission set to its JSON keys; only the mission list is marked required, the reward is
 * not.
 */
#include "records/events/MissionSetData.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MissionSetData) {
    FIELD(Missions, SerializedAs("missionSet"), RequiredAttribute());
    FIELD(Reward, SerializedAs("reward"));
}

} // namespace VORN::Tarnox
