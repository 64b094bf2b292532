#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"

#include <deque>

namespace VORN::Tarnox {

class MainCharacterSystem;
class RouteGenerationSystem;

/// The frame rate as a developer sees it: the mean unscaled frame time of the last half second. Only the developers'
/// tools have one.
class FrameRateMonitor : public Component {
public:
    static constexpr float Window = 0.5f; ///< Seconds.

    /// 0 before the first frame.
    float FramesPerSecond() const;
    /// As Update takes it; for tests.
    void AddFrame(float seconds);

protected:
    void Update() override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _label; ///< May be unset; shows the rate every half second.
    std::deque<float> _frames;
    float _total = 0;
    float _labelTimer = 0;
};

/// Shows the route chunk that the runner is in, refreshed at its rate while a route is placed.
class CurrentChunkLabel : public Component {
public:
    /// A copy's name without "(Clone)" and what follows.
    static std::string ChunkName(std::string_view objectName);

protected:
    void Start() override;
    void Update() override;

private:
    VORN_REFLECTED;

    void ShowChunk();

    Ref<TextLabel> _chunkText;
    std::string _textFormat = "Chunk: {0}";
    float _refreshRate = 0.5f; ///< Seconds of real time; 0 or less refreshes every frame.
    Ref<RouteGenerationSystem> _routeSystem;
    Ref<MainCharacterSystem> _characterSystem;
    float _timer = 0;
};

} // namespace VORN::Tarnox
