#pragma once

#include "core/Ref.h"

namespace VORN {
class SceneObject;
} // namespace VORN

namespace VORN::Tarnox {

/// A large set piece that keeps coming back far ahead of the runner.
struct LegendaryPieceConfig {
    Ref<SceneObject> Template;
    int MinimumTimeSec = 0;  ///< The pause after it was passed.
    int MaximumTimeSec = 0;  ///< Excluded.
    int TriggerDistance = 0; ///< It plays from this far before it,
    int SeenDistance = 0;    ///< until this far past it.
    int VisibleOffset = 1000;
};

} // namespace VORN::Tarnox
