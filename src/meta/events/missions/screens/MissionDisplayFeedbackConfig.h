#pragma once

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Tween.h"

namespace VORN::Tarnox {

/// The timings of a mission row's animations. Seconds unless it says otherwise; a negative time counts as 0.
struct MissionDisplayFeedbackConfig {
    float IntroSequenceDelay = 0.5f;        ///< Before the progress starts to move.
    float ProgressBarDuration = 0.3f;       ///< Of the bar's fill.
    float CountingUpDelay = 0.1f;           ///< Before the number counts.
    float CountTimePerThousand = 0.3f;      ///< Of the count, for each 1000 of progress.
    float MinCountTime = 0.2f;              ///< The shortest count.
    float MaxCountTime = 1.5f;              ///< The longest count.
    std::string ProgressFormat = "{0}/{1}"; ///< The progress label: progress and goal. Without {0} it shows as it is.
    float CompletedTextDelay = 0.1f;        ///< Before the stamp grows.
    float CompletedMinScale = 0.2f;         ///< The stamp's scale as it starts, 0 or more.
    float CompletedMaxScale = 1;            ///< Its scale as it ends, 0 or more.
    float CompletedDuration = 0.3f;         ///< Of its growth.
    float CheckmarkDelay = 0.1f;            ///< After the stamp, before the tick shows.
    float ScaleDownDelay = 0.1f;            ///< Before a row shrinks to swap its mission.
    float ScaleDownDuration = 0.2f;         ///< Of the shrinking.
    float DisplayMinScale = 0.3f;           ///< The shrunk row's scale, 0 or more.
    float RestoreDelay = 0;                 ///< Before it grows back.
    float RestoreDuration = 0.2f;           ///< Of its growth.
    AnimationCurve ScaleAnimationCurve;     ///< Easing of both; empty eases nothing.
};

} // namespace VORN::Tarnox
