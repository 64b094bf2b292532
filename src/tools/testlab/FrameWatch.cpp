/*
 * Turns single frames into a lowest, highest and average frame rate. The lowest and highest come
 * from one-second windows of the frame times passed in, the average from the watch's own real
 * time.
 */
#include "tools/testlab/FrameWatch.h"

#include <algorithm>

namespace VORN::Tarnox {

void FrameWatch::OnFrame(float seconds) {
    if (!_isRunning)
        return;
    ++_totalFrames;
    ++_frameCount;
    _frameElapsedTime += seconds;
    // A single frame of 2 seconds closes its window with a count of 1. A window still open at Stop
    // is left out of the lowest and highest rates.
    if (_frameElapsedTime < 1)
        return;
    _minFPS = std::min(_minFPS, _frameCount);
    _maxFPS = std::max(_maxFPS, _frameCount);
    _frameElapsedTime = 0;
    _frameCount = 0;
}

void FrameWatch::Stop() {
    _stopwatch.Stop();
    _isRunning = false;
}

int FrameWatch::AverageFrameRate() const {
    // Both divisions round up: 100 frames in 2500 ms make 3 seconds and (100 + 2) / 3 = 34. Only 0
    // ms gives 0 seconds, which the next line keeps from being a divisor.
    const int64_t seconds = (_stopwatch.ElapsedMilliseconds() + 999) / 1000;
    return seconds == 0 ? -1 : static_cast<int>((_totalFrames + seconds - 1) / seconds);
}

} // namespace VORN::Tarnox
