/*
 * Keeps set pieces recurring along the track: each is placed ahead of the runner, played on
 * approach, stopped once passed, and placed ahead again after a random rest. The controller builds
 * the instances when a theme config loads and feeds them the frame time and the runner's z. Each
 * instance compares that z with its own and tells the behaviour on its scene object, if there is
 * one, to play or stop.
 */
#include "runner/world/themes/LegendaryPieces.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/signals/EventChannel.h"
#include "runner/world/Runner.h"
#include "runner/world/themes/ThemeSystem.h"

#include <algorithm>

namespace VORN::Tarnox {

void LegendaryPieceBehaviour::Play() {
    // Switched on before anything is played, because Stop may have left the object inactive.
    if (_disableWhileNotTriggered) {
        Owner().SetActive(true);
    }
    for (const Ref<Animation>& animation : _animations) {
        animation->Play();
    }
    std::ranges::for_each(_particles, &ParticleSystem::Play);
}

void LegendaryPieceBehaviour::Stop() {
    std::ranges::for_each(_animations, &Animation::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Stop);
    std::ranges::for_each(_particles, &ParticleSystem::Clear);
    // Reset after the animations have stopped, so each listed transform is back at its local
    // origin and unit scale for the next pass.
    for (const Ref<Transform>& transform : _transforms) {
        transform->SetLocal({}, {}, Vec3(1));
        transform->SetRotation({});
    }
    if (_disableWhileNotTriggered) {
        Owner().SetActive(false);
    }
}

LegendaryPieceInstance::LegendaryPieceInstance(Transform& root, const LegendaryPieceConfig& config)
    : _config(config), _instance(Instantiate(config.Template.Get(), &root)),
      _behaviour(_instance->GetComponent<LegendaryPieceBehaviour>()) {
    if (_behaviour) {
        _behaviour->Stop();
    }
    // A new piece skips the rest and starts out visible, as if the runner stood at z 0.
    MoveInstanceFrom(0);
}

// With VisibleOffset 500, TriggerDistance 50 and SeenDistance 20, a piece placed from z 1000
// stands at 1500, plays once the runner is beyond 1450 and is hidden beyond 1520.
void LegendaryPieceInstance::UpdateTime(float deltaTime, float playerZ) {
    if (!_isVisible) {
        if ((_timeToBeVisible -= deltaTime) < 0) {
            MoveInstanceFrom(playerZ);
        }
        return;
    }
    if (!_isTriggered && playerZ > _lastPosZ - static_cast<float>(_config.TriggerDistance)) {
        // Set even without a behaviour; it keeps Play from being called again every frame until
        // the piece is hidden.
        _isTriggered = true;
        if (_behaviour) {
            _behaviour->Play();
        }
    }
    if (playerZ > _lastPosZ + static_cast<float>(_config.SeenDistance)) {
        HideInstance();
    }
}

void LegendaryPieceInstance::MoveInstanceFrom(float basePos) {
    _isVisible = true;
    MoveTo(basePos + static_cast<float>(_config.VisibleOffset));
}

void LegendaryPieceInstance::HideInstance() {
    _isVisible = _isTriggered = false;
    _timeToBeVisible = static_cast<float>(EngineRandom::Range(_config.MinimumTimeSec, _config.MaximumTimeSec));
    if (_behaviour) {
        _behaviour->Stop();
    }
}

void LegendaryPieceInstance::MoveTo(float z) {
    // The z is recorded in the same step as the move, since the distance checks read _lastPosZ and
    // not the object.
    _instance->GetTransform().SetPosition({0, 0, _lastPosZ = z});
}

void ThemeLegendariesController::OnCreate() {
    ThemeSystem::Instance().OnThemeConfigLoaded.Add(this, &ThemeLegendariesController::HandleThemePrepared);
    _gameEndedEvent->AddListener(this, &ThemeLegendariesController::OnGameEnded);
}

void ThemeLegendariesController::Start() {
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
    // Scene objects must be destroyed before the list is cleared, as the instances have no
    // destructor that does it.
    std::ranges::for_each(_instances, &LegendaryPieceInstance::Destroy);
    _instances.clear();
    for (const LegendaryPieceConfig& piece : config->LegendaryPieces) {
        _instances.emplace_back(GetTransform(), piece);
    }
}

void ThemeLegendariesController::OnGameEnded() {
    for (LegendaryPieceInstance& instance : _instances) {
        // Resting pieces become visible again too, whatever is left of their timer.
        instance.MoveInstanceFrom(0);
    }
}

void ThemeLegendariesController::OnWorldRepositioned(float distance) {
    for (LegendaryPieceInstance& instance : _instances) {
        instance.WorldRepositioned(distance);
    }
}

VORN_REFLECT(LegendaryPieceBehaviour, Component) {
    FIELDS(_animations, _particles, _transforms, _disableWhileNotTriggered);
}
VORN_REFLECT(ThemeLegendariesController, Component) {
    FIELD(_gameEndedEvent);
}

} // namespace VORN::Tarnox
