#pragma once

#include "runner/flow/hints/RunHintVisualController.h"

namespace VORN::Tarnox {

/// How the hints of one visual id look, and their rhythm.
struct HintVisuals {
    std::string VisualId;
    Ref<RunHintVisualController> Template; ///< Without one only the text shows.
    float Duration = 0;                    ///< Seconds that the hint shows.
    float DisplayDelay = 0;                ///< Seconds of waiting before each showing.
};

} // namespace VORN::Tarnox
