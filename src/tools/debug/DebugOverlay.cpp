/*
 * Feeds two developer labels from the unscaled clock, so both go on refreshing while game time is
 * slowed or stopped. The frame rate comes from a sliding window of frame times and their running
 * sum, which are changed together. The chunk label counts down a timer, then asks the route's
 * chunk builder which chunk holds the runner's body center.
 */
#include "tools/debug/DebugOverlay.h"

#include "core/Format.h"
#include "core/Time.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/route/RouteGenerationSystem.h"

#include <cmath>

namespace VORN::Tarnox {

float FrameRateMonitor::FramesPerSecond() const {
    // Frames over seconds: 30 frames that sum to 0.5 s give 60. The test covers the empty window,
    // where the sum is 0.
    return _total > 0 ? static_cast<float>(_frames.size()) / _total : 0.0f;
}

void FrameRateMonitor::AddFrame(float seconds) {
    if (seconds <= 0)
        return;
    _frames.push_back(seconds);
    _total += seconds;
    // A frame goes only while the others still fill the window, so the sum does not drop below it
    // once reached. The newest frame stays even when it alone is longer: one frame of 2 s gives
    // 0.5 frames per second.
    while (_frames.size() > 1 && _total - _frames.front() >= Window) {
        _total -= _frames.front();
        _frames.pop_front();
    }
}

void FrameRateMonitor::Update() {
    AddFrame(Time::UnscaledDeltaTime());
    _labelTimer -= Time::UnscaledDeltaTime();
    if (_label && _labelTimer <= 0) {
        _labelTimer = Window;
        _label->SetText(Format("FPS: {0}", static_cast<int>(std::lround(FramesPerSecond()))));
    }
}

std::string CurrentChunkLabel::ChunkName(std::string_view objectName) {
    // Without the marker, find gives npos and substr takes the whole name.
    return std::string(objectName.substr(0, objectName.find("(Clone)")));
}

void CurrentChunkLabel::Start() {
    _timer = _refreshRate;
    ShowChunk();
}

void CurrentChunkLabel::Update() {
    _timer -= Time::UnscaledDeltaTime();
    if (_timer <= 0) {
        _timer = _refreshRate;
        ShowChunk();
    }
}

void CurrentChunkLabel::ShowChunk() {
    if (!_routeSystem || !_characterSystem || !_chunkText)
        return;
    const auto& builder = _routeSystem->Context().ChunkBuilder;
    const Ref<CharacterInfo> character = _characterSystem->MainCharacter();
    if (!builder || !character || !character->Motor())
        return;
    // Between chunks the label keeps the last name shown.
    if (const Ref<Chunk> chunk = builder->FindCurrentChunk(character->Motor()->WorldBodyCenterPosition()))
        _chunkText->SetText(Format(_textFormat, ChunkName(chunk->Owner().Name())));
}

VORN_REFLECT(FrameRateMonitor, Component) {
    FIELDS(_label);
}
VORN_REFLECT(CurrentChunkLabel, Component) {
    FIELDS(_chunkText, _textFormat, _refreshRate, _routeSystem, _characterSystem);
}

} // namespace VORN::Tarnox
