#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

/// The one owner of the engine's time scale: the run's pause, and timed changes of the game's speed.
class TimeScaleController {
public:
    /// Takes the engine's present scale as the settled one.
    static void Start();
    /// Freezes game time, and with it a change that is under way.
    static void Pause();
    static void Resume();
    /// Back to normal speed, with no change under way.
    static void Reset();

    /// Goes to `target` over `duration` real seconds. A curve over 0..1 gives the scale itself, in place of `target`.
    static void StartScaling(float target, float duration, Delegate<> callback = {},
                             std::optional<AnimationCurve> animationCurve = {});
    /// `deltaTime` is unscaled.
    static void Update(float deltaTime);

private:
    static float ScaleAt(float t);

    static inline float _targetTimeScale = 1;
    static inline float _initialTimeScale = 1;
    static inline float _durationRemaining = 0; ///< Real seconds.
    static inline float _totalDuration = 0;
    static inline bool _isScaling = false;
    static inline Delegate<> _callback;        ///< May be empty.
    static inline float _currentTimeScale = 1; ///< The settled scale, to which a resume returns.
    static inline bool _paused = false;
    static inline std::optional<AnimationCurve> _animationCurve;
};

} // namespace VORN::Tarnox
