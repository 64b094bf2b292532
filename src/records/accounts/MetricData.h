#pragma once

#include <cstdint>

namespace VORN::Tarnox {

enum class Metric { Highscore, NumOfRuns };

struct MetricData {
    Metric id = Metric::Highscore; ///< Which figure; an unknown name reads as Highscore.
    int64_t value = 0;             ///< A score in points, or a count of runs.
};

} // namespace VORN::Tarnox
