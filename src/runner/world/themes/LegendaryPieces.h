#pragma once

#include "engine/scene/Component.h"
#include "runner/world/effects/ParticleEffects.h"
#include "runner/world/themes/ThemeConfig.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// On a legendary piece: what it does while the runner is near.
class LegendaryPieceBehaviour final : public Component {
public:
    void Play();
    void Stop();

private:
    VORN_REFLECTED;

    std::vector<Ref<Animation>> _animations;
    ParticleSystems _particles;
    std::vector<Ref<Transform>> _transforms; ///< Reset when it stops.
    bool _disableWhileNotTriggered = false;
};

/// One live piece: it waits ahead, plays while the runner passes, rests, and comes back ahead.
class LegendaryPieceInstance {
public:
    LegendaryPieceInstance(Transform& root, const LegendaryPieceConfig& config);

    void UpdateTime(float deltaTime, float playerZ);
    /// Puts it its offset ahead of that z.
    void MoveInstanceFrom(float basePos);
    void WorldRepositioned(float distance) { MoveTo(_lastPosZ - distance); }
    void Destroy() { VORN::Destroy(_instance); }

private:
    void HideInstance();
    void MoveTo(float z);

    LegendaryPieceConfig _config;
    Ref<SceneObject> _instance;
    Ref<LegendaryPieceBehaviour> _behaviour; ///< May be null.
    float _timeToBeVisible = 0;
    float _lastPosZ = 0;
    bool _isTriggered = false;
    bool _isVisible = false;
};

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
    std::vector<LegendaryPieceInstance> _instances;
};

} // namespace VORN::Tarnox
