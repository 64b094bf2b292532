#pragma once

#include "engine/scene/Component.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "tools/debug/FPSSample.h"

#include <string>
#include <vector>

namespace VORN {
class BoolVariable;
}

namespace VORN::Tarnox {

class FrameRateMonitor;
class MainCharacterSystem;
class RouteGenerationSystem;

/// When to sample: always, during runs but not while paused, or during runs, pauses included.
enum class FPSTrackMode { Default, FromRunStart, StopWhenPaused };

/// Samples the frame rate ten times a second with the chunk and run it was in, keeps the last ten minutes, and gives
/// them as a CSV report. One of the developers' tools: the debug panel saves the report into `reports/` of the data
/// folder. Main thread only.
class FrameRateTracker : public Component {
public:
    static constexpr const char* CsvSeparator = ",";
    static constexpr const char* NewLine = "\n";
    static constexpr const char* RunSeparator = "#######################\n#######################\n";

    /// The one that the developers' tools hold, or null.
    static Ref<FrameRateTracker> Active();

    /// Oldest first, with a separator between runs. The numbers are written the same in every language.
    std::string GetCsvReport() const;
    /// Writes the report into `reports/` of the data folder; a failure is logged, and the game goes on.
    void SaveReport();

    /// One tracking step over `deltaTime` unscaled seconds, as each frame takes; for tests.
    void Track(float deltaTime);
    int SampleCount() const { return _sampleCount; }
    void SetMode(FPSTrackMode mode) { _trackMode = mode; }
    void SetMonitor(Ref<FrameRateMonitor> monitor) { _monitor = std::move(monitor); }

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    VORN_REFLECTED;

    bool ShouldTrack() const;
    void RefreshChunkName();
    static int TotalRuns();

    float _chunkNameRefreshRate = 0.5f; ///< Seconds of real time.
    float _maxTrackInterval = 600;      ///< Seconds kept; with the sample rate it sizes the ring once, at start.
    float _sampleRate = 0.1f;           ///< Seconds between samples; 0 or less samples every frame.
    FPSTrackMode _trackMode = FPSTrackMode::FromRunStart;
    Ref<BoolVariable> _runPaused;   ///< True while the run is paused; may be unset.
    Ref<FrameRateMonitor> _monitor; ///< Unset: nothing is tracked.
    Ref<RouteGenerationSystem> _routeSystem;
    Ref<MainCharacterSystem> _characterSystem;

    std::vector<FPSSample> _sampleData;
    int _sampleIndex = 0;
    int _sampleCount = 0;
    float _sampleTimer = 0;
    float _trackTimer = 0;
    float _chunkNameRefreshTimer = 0;
    std::string _currentChunkName;
    Log _log = LogChannels::Engine("FrameRateTracker", LogLevel::Error | LogLevel::Info);
};

} // namespace VORN::Tarnox
