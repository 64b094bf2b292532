#pragma once

#include "core/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace VORN {
class Animation;
class Camera;
} // namespace VORN
namespace VORN {
struct AnimationState;
}

namespace VORN::Tarnox {

/// Plays the clips of the `Animation` beside it on real time, so also while the game is paused.
class UIAnimation : public Component {
public:
    /// From the start; no name means the default clip. A looping clip comes round as the default clip, and never
    /// calls `onCompleted`.
    void Play(std::string_view clipName = {}, Delegate<> onCompleted = {});
    void Stop();
    void Rewind();
    void SetPause(bool pause);
    /// Seconds; 0 before the first play.
    float GetAnimationLength() const;

    bool Paused = false;
    bool Playing = false;
    Event<> OnPlayStarted;
    Event<> OnPlayStopped;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void Update() override;
    Animation& Player();
    void PlayNamed(const std::string& clipName) { Play(clipName); }
    void Trace(std::string_view message) const;

    bool _debug = false;
    Ref<Animation> _animation;
    Ref<AnimationState> _state;
    Delegate<> _onCompleted;
    float _elapsed = 0;
};

/// Carries its object from a point of the screen to a rectangle while the `UIAnimation` beside it plays.
class UIAnimationPositioner : public Component {
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;
    void Begin();

    float _moveStartTime = 0; ///< Seconds into the play.
    float _moveEndTime = 0;
    AnimationCurve _xAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve _yAnimation = AnimationCurve::Linear(0, 0, 1, 1);
    float _startScreenX = 0.5f; ///< A share of the camera's view.
    float _startScreenY = 0.5f;
    Ref<RectTransform> _endRect;
    Ref<Camera> _camera;

    Vec3 _start;
    Vec3 _end;
    float _elapsed = 0;
    bool _isAnimating = false;
};

/// Turns its object about a local axis (z unless set), on real time.
class UIRotate : public Component {
    VORN_REFLECTED;

    void Update() override;

    float _degreesPerSecond = 50;
    Vec3 _axis = Axis::Forward; ///< Local; (0, 1, 0) turns a model on the spot. A zero axis leaves it still.
};

/// The names of the parameters that the UI's animators share.
namespace AnimationConstants {
inline constexpr const char *Activate = "Activate", *InCooldown = "InCooldown", *Visible = "Visible",
                            *Selected = "Selected", *Position = "Position", *Show = "Show", *Hide = "Hide",
                            *Play = "Play", *GameSpeed = "GameSpeed", *Direction = "Direction",
                            *LaneChangingStarted = "LaneChangingStarted", *Reset = "Reset", *Start = "Start",
                            *Open = "Open", *Squeeze = "Squeeze", *Idle = "Idle", *Pop = "Pop", *Shake = "Shake";
} // namespace AnimationConstants

} // namespace VORN::Tarnox
