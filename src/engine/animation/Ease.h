#pragma once

namespace VORN {

/// How progress is paced: In starts slowly, Out ends slowly. Back and Elastic overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The paced progress at `t` in [0, 1]: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

} // namespace VORN
