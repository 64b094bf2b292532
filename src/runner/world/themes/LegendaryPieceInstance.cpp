/*
 * Cycles one set piece between standing ahead of the runner, playing, and waiting out a pause.
 * UpdateTime drives the cycle, and _lastPosZ holds the depth that the distances are measured from.
 * The behaviour is optional; without it the piece is still moved and timed.
 */
#include "runner/world/themes/LegendaryPieceInstance.h"

#include "core/EngineRandom.h"

namespace VORN::Tarnox {

LegendaryPieceInstance::LegendaryPieceInstance(Transform& root, const LegendaryPieceConfig& config)
    : _config(config), _instance(Instantiate(config.Template.Get(), &root)),
      _behaviour(_instance->GetComponent<LegendaryPieceBehaviour>()) {
    if (_behaviour) {
        _behaviour->Stop();
    }
    MoveInstanceFrom(0);
}

void LegendaryPieceInstance::UpdateTime(float deltaTime, float playerZ) {
    if (!_isVisible) {
        if ((_timeToBeVisible -= deltaTime) < 0) {
            MoveInstanceFrom(playerZ);
        }
        return;
    }
    // With the piece at 1000, a trigger distance of 200 and a seen distance of 50, it plays once
    // the runner is past 800 and is hidden past 1050.
    if (!_isTriggered && playerZ > _lastPosZ - static_cast<float>(_config.TriggerDistance)) {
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
    // The pause is in whole seconds: 5 and 8 give 5, 6 or 7.
    _timeToBeVisible = static_cast<float>(EngineRandom::Range(_config.MinimumTimeSec, _config.MaximumTimeSec));
    if (_behaviour) {
        _behaviour->Stop();
    }
}

void LegendaryPieceInstance::MoveTo(float z) {
    _instance->GetTransform().SetPosition({0, 0, _lastPosZ = z});
}

} // namespace VORN::Tarnox
