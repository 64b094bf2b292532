#pragma once

#include "foundation/singletons/SceneSingleton.h"

namespace VORN {

/// Runs routines that must outlive whoever starts them: `RoutineHost::Instance()->StartRoutine(...)`.
class RoutineHost final : public SceneSingleton<RoutineHost> {};

} // namespace VORN
