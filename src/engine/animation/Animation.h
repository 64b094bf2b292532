#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>

namespace VORN {

class Pose;

/// The playback of one clip of an Animation. It may be steered directly; changes show with the next update.
struct AnimationState : Trackable {
    std::string Name;
    Shared<AnimationClip> Clip;
    bool Enabled = false;
    float Time = 0; ///< Seconds, counting on through the loops.
    float Speed = 1;
    float Weight = 0;
    WrapMode Wrap = WrapMode::Once;

    float Length() const { return Clip->Length; }
    float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    void SetNormalizedTime(float fraction) { Time = fraction * Length(); }
    /// Disables and rewinds it.
    void Stop();

private:
    friend class Animation;
    std::optional<float> _eventsSentUntil; ///< Empty while stopped.
};

/// The simple clip player: plays clips by name on game time, with no state machine. A clip that ends, or is stopped,
/// leaves its objects as they are.
class Animation final : public Component {
public:
    Shared<AnimationClip> Clip;    ///< The default.
    bool PlayAutomatically = true; ///< Plays the default clip whenever the component is enabled.

    Animation();
    ~Animation() override;

    /// Stops the other clips and plays this one from where it is; an empty name means the default clip. Returns false
    /// when there is no such clip.
    bool Play(std::string_view name = {});
    /// Stops and rewinds every clip.
    void Stop();
    void Rewind();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name);

    /// Null when there is no such clip; an empty name means the default clip. Good for as long as the component.
    AnimationState* State(std::string_view name = {});
    std::deque<AnimationState>& States();
    /// Replaces a clip of the same name.
    void AddClip(Shared<AnimationClip> clip, std::string name);

    /// Poses the objects now, by the enabled states.
    void Sample();

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void Animate();
    void Put(Shared<AnimationClip> clip, std::string name);
    void PlayNamed(const std::string& name) { Play(name); }

    std::vector<Shared<AnimationClip>> _clips; ///< Besides the default; each goes by its own name.
    std::deque<AnimationState> _states;
    std::vector<const AnimationEvent*> _events;
    std::unique_ptr<Pose> _pose;
};

} // namespace VORN
