#pragma once

#include <cstdint>

namespace VORN::Tarnox {

struct RunStatsGroup {
    int HoverboardsUsed = 0;
    int HoverboardHits = 0;
    int HeadstartsUsed = 0;
    int ScoreBoostersUsed = 0;
    int TokensCollected = 0;
    int KeysCollected = 0;
    int CoinsCollected = 0;
    int BoxesCollected = 0;
    int64_t Points = 0;
    float RunTime = 0; ///< Seconds.
    int StumbleCount = 0;
    int LettersCollected = 0;
    int RunSpeed = 0; ///< At the end of the segment, as is `AvgFps`.
    float AvgFps = 0;
};

} // namespace VORN::Tarnox
