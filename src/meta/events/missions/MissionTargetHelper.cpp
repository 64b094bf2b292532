#include "meta/events/missions/MissionTargetHelper.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(MissionTargetHelper, Component) {}

} // namespace VORN::Tarnox
