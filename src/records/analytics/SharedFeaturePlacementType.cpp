#include "records/analytics/SharedFeaturePlacementType.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_ENUM(SharedFeaturePlacementType, Default, MissionMenu, PauseMenu, EndRun);

} // namespace VORN::Tarnox
