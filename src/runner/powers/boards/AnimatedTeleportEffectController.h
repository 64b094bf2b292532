#pragma once

#include "runner/powers/boards/TeleportEffectController.h"

#include <initializer_list>

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

/// An animation of its own stands in for the runner, who is hidden until a short while after it has played once.
class AnimatedTeleportEffectController : public TeleportEffectController {
public:
    void Initialize(CharacterInfo& character) override;
    void Cleanup() override;

protected:
    void OnLaneChangingStarted(int direction) override;
    void OnLaneChangingFinished() override {}

    RendererList _hoverboardRenderers;

private:
    VORN_REFLECTED;

    void Update() override;
    void LateUpdate() override;
    void EndEffect();
    void ShowRunner(bool show) const;

    Ref<Animator> _animator;
    float _gameSpeedMultiplier = 0.1f;   ///< The animation's "GameSpeed" for each unit of the runner's speed.
    bool _reparentToCharacter = true;    ///< Else it stays where the scene put it.
    Vec3 _positionOffset{0};             ///< Metres from where the lane change started.
    Ref<Transform> _endEffect;           ///< Kept at the runner's height while hidden; may be null.
    float _minAnimationWaitTime = 0.05f; ///< Seconds before the animation can count as played.
    float _endTime = 0.2f;               ///< Seconds hidden after the animation.
    Vec3 _startPos;                      ///< The runner's world position when the lane change started.
};

} // namespace VORN::Tarnox
