#include "tools/debug/FrameRateTracker.h"

#include "core/DateTime.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "foundation/signals/BoolVariable.h"
#include "foundation/storage/FileStorage.h"
#include "platform/Folders.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/profile/UserStatsModel.h"
#include "records/run/RunStatus.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/route/RouteGenerationSystem.h"
#include "tools/debug/DebugOverlay.h"
#include "tools/debug/FPSSample.h"

#include <fmt/format.h>

#include <cmath>

namespace VORN::Tarnox {

namespace {

Ref<FrameRateTracker>& ActiveTracker() {
    static Ref<FrameRateTracker> active;
    return active;
}
} // namespace

Ref<FrameRateTracker> FrameRateTracker::Active() {
    return ActiveTracker();
}

void FrameRateTracker::Start() {
    const float slots = _sampleRate > 0 ? std::round(_maxTrackInterval / _sampleRate) : _maxTrackInterval * 60;
    _sampleData.assign(static_cast<std::size_t>(std::clamp(slots, 1.0f, 1e6f)), {});
    ActiveTracker() = this;
}

void FrameRateTracker::OnDestroy() {
    if (ActiveTracker().Get() == this)
        ActiveTracker() = nullptr;
}

void FrameRateTracker::LateUpdate() {
    Track(Time::UnscaledDeltaTime());
}

int FrameRateTracker::TotalRuns() {
    const auto& profile = AppManagers::Profiles().Current;
    return profile && profile->Stats ? profile->Stats->TotalRuns : 0;
}

bool FrameRateTracker::ShouldTrack() const {
    // A monitor that is switched off has no rate to give.
    if (!_monitor || !_monitor->Enabled() || _sampleData.empty())
        return false;
    const RunStatus& run = AppManagers::Run();
    if (!run.IsInActiveRun && _trackMode != FPSTrackMode::Default)
        return false;
    return !(_trackMode == FPSTrackMode::FromRunStart && _runPaused && _runPaused->Value());
}

void FrameRateTracker::Track(float deltaTime) {
    if (!ShouldTrack())
        return;
    _trackTimer += deltaTime;
    _chunkNameRefreshTimer += deltaTime;
    if (_chunkNameRefreshTimer >= _chunkNameRefreshRate) {
        _chunkNameRefreshTimer = 0;
        RefreshChunkName();
    }
    _sampleTimer += deltaTime;
    if (_sampleTimer < _sampleRate)
        return;
    // The remainder is dropped: a long frame gives one sample, not several of the same.
    _sampleTimer = 0;
    FPSSample& sample = _sampleData[static_cast<std::size_t>(_sampleIndex)];
    sample.Time = _trackTimer;
    sample.CurrentFPS = _monitor->FramesPerSecond();
    sample.ChunkName = _currentChunkName;
    sample.RunNumber = TotalRuns();
    const int length = static_cast<int>(_sampleData.size());
    _sampleIndex = (_sampleIndex + 1) % length;
    _sampleCount = std::min(_sampleCount + 1, length);
}

void FrameRateTracker::RefreshChunkName() {
    if (!_routeSystem || !_characterSystem)
        return;
    const auto& builder = _routeSystem->Context().ChunkBuilder;
    const Ref<CharacterInfo> character = _characterSystem->MainCharacter();
    if (!builder || !character || !character->Motor())
        return;
    if (const Ref<Chunk> chunk = builder->FindCurrentChunk(character->Motor()->WorldBodyCenterPosition()))
        _currentChunkName = CurrentChunkLabel::ChunkName(chunk->Owner().Name());
}

std::string FrameRateTracker::GetCsvReport() const {
    fmt::memory_buffer report;
    fmt::format_to(std::back_inserter(report), "Time{0}CurrentFPS{0}ChunkName{0}RunNumber{1}", CsvSeparator, NewLine);
    const int length = static_cast<int>(_sampleData.size());
    const int start = _sampleCount >= length ? _sampleIndex : 0;
    for (int i = 0; i < _sampleCount; ++i) {
        const FPSSample& sample = _sampleData[static_cast<std::size_t>((start + i) % length)];
        if (i > 0 && _sampleData[static_cast<std::size_t>((start + i - 1) % length)].RunNumber < sample.RunNumber)
            fmt::format_to(std::back_inserter(report), "{}", RunSeparator);
        // fmt writes numbers the same in every locale: a point, never a comma that would split the field.
        fmt::format_to(std::back_inserter(report), "{1:.2f}{0}{2}{0}{3}{0}{4}{5}", CsvSeparator, sample.Time,
                       std::lround(sample.CurrentFPS), sample.ChunkName, sample.RunNumber, NewLine);
    }
    return fmt::to_string(report);
}

void FrameRateTracker::SaveReport() {
    const std::filesystem::path folder = Platform::Folders::Persistent() / "reports";
    const std::string name = Format("FrameRate - {0}.csv", DateTime::Now().ToString("yyyy-MM-dd HH.mm.ss"));
    try {
        FileStorage(folder.string(), _log).Write(name, Convert::ToStream(GetCsvReport()));
        _log.InfoFormat("Wrote {0}", (folder / name).string());
    } catch (const std::exception& error) {
        _log.ErrorFormat("Could not write the frame-rate report {0}: {1}", name, error.what());
    }
}

VORN_ENUM(FPSTrackMode, Default, FromRunStart, StopWhenPaused);
VORN_REFLECT(FrameRateTracker, Component) {
    FIELDS(_chunkNameRefreshRate, _maxTrackInterval, _sampleRate, _trackMode, _runPaused, _monitor, _routeSystem,
           _characterSystem);
    METHOD(SaveReport);
}

} // namespace VORN::Tarnox
