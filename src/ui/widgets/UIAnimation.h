#pragma once

#include "core/Event.h"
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

/// The names of the parameters that the UI's animators share.
namespace AnimationConstants {
inline constexpr const char *Activate = "Activate", *InCooldown = "InCooldown", *Visible = "Visible",
                            *Selected = "Selected", *Position = "Position", *Show = "Show", *Hide = "Hide",
                            *Play = "Play", *GameSpeed = "GameSpeed", *Direction = "Direction",
                            *LaneChangingStarted = "LaneChangingStarted", *Reset = "Reset", *Start = "Start",
                            *Open = "Open", *Squeeze = "Squeeze", *Idle = "Idle", *Pop = "Pop", *Shake = "Shake";
} // namespace AnimationConstants

} // namespace VORN::Tarnox
