/*
 * Ties the legendary pieces to the theme, the runner and the end of the game. A loaded config
 * replaces the whole set of instances, and Update then drives each of them with the runner's z.
 * When the world shifts, they are moved by the same distance, which keeps their trigger points
 * valid.
 */
#include "runner/world/themes/ThemeLegendariesController.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/Runner.h"
#include "runner/world/themes/ThemeSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeLegendariesController::OnCreate() {
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &ThemeLegendariesController::HandleThemePrepared);
    _gameEndedEvent->AddListener(this, &ThemeLegendariesController::OnGameEnded);
}

void ThemeLegendariesController::Start() {
    // Without a runner there is nothing to subscribe to, and Update likewise leaves the pieces
    // alone.
    if (const Ref<RunnerBody> motor = FindRunnerBody()) {
        motor->OnWorldRepositioned.Add(this, &ThemeLegendariesController::OnWorldRepositioned);
    }
}

void ThemeLegendariesController::Update() {
    if (const Ref<RunnerBody> motor = FindRunnerBody()) {
        for (LegendaryPieceInstance& instance : _instances) {
            instance.UpdateTime(Time::DeltaTime(), motor->WorldPlacerPosition().z);
        }
    }
}

void ThemeLegendariesController::HandleThemePrepared(Ref<ThemeConfig> config) {
    // Clearing the list alone wouldn't destroy the scene objects, so the old city's pieces are
    // destroyed explicitly.
    std::ranges::for_each(_instances, &LegendaryPieceInstance::Destroy);
    _instances.clear();
    for (const LegendaryPieceConfig& piece : config->LegendaryPieces) {
        _instances.emplace_back(GetTransform(), piece);
    }
}

void ThemeLegendariesController::OnGameEnded() {
    for (LegendaryPieceInstance& instance : _instances) {
        instance.MoveInstanceFrom(0);
    }
}

void ThemeLegendariesController::OnWorldRepositioned(float distance) {
    for (LegendaryPieceInstance& instance : _instances) {
        instance.WorldRepositioned(distance);
    }
}

VORN_REFLECT(ThemeLegendariesController, Component) {
    FIELD(_gameEndedEvent);
}

} // namespace VORN::Tarnox
