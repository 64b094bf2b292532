#pragma once

#include <array>
#include <numeric>

namespace VORN::Tarnox {

/// The frame rate of a run: one sample a second, the last two minutes' worth.
class RunPerformanceTracker {
public:
    void Reset() { *this = {}; }
    void Start() { Reset(); }
    void Stop() { Reset(); }

    /// `time` is the frame's unscaled length.
    void Update(float time) {
        ++_frameCount;
        _elapsedTime += time;
        if (_elapsedTime <= SampleSeconds)
            return;
        _averageFpsSamples[_indexSample] = _frameCount / _elapsedTime;
        _indexSample = (_indexSample + 1) % SamplesCapacity;
        _samplesCount = std::min(_samplesCount + 1, SamplesCapacity);
        _frameCount = 0;
        _elapsedTime = 0;
    }

    /// 0 before the first sample.
    float AverageFps() const {
        return _samplesCount == 0 ? 0
                                  : std::reduce(_averageFpsSamples.begin(), _averageFpsSamples.end()) / _samplesCount;
    }

private:
    static constexpr int SamplesCapacity = 120;
    static constexpr float SampleSeconds = 1;

    std::array<float, SamplesCapacity> _averageFpsSamples{};
    int _indexSample = 0;
    int _samplesCount = 0;
    int _frameCount = 0;
    float _elapsedTime = 0;
};

} // namespace VORN::Tarnox
