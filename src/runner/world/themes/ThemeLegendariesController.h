/*
 * Declares the component that holds a theme's legendary pieces and passes theme, frame, game-end
 * and world-shift events on to them.
 */
#pragma once

#include "runner/world/themes/LegendaryPieceInstance.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// Owns the current city's legendary pieces.
class ThemeLegendariesController final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void HandleThemePrepared(Ref<ThemeConfig> config);
    void OnGameEnded();
    void OnWorldRepositioned(float distance);

    Ref<EventChannel> _gameEndedEvent;
    // Rebuilt for each loaded config, and empty until the first.
    std::vector<LegendaryPieceInstance> _instances;
};

} // namespace VORN::Tarnox
