#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

#include <memory>

namespace VORN {

class Pose;

struct AnimatorClipInfo {
    Shared<AnimationClip> Clip;
    float Weight = 0; ///< Within its layer.
};

/// Runs an AnimatorController on its object and those below it, once a frame between Update and LateUpdate.
///
/// A parameter, state or layer that the controller lacks is ignored when set and reads as zero, so one piece of code
/// can drive several controllers. Disabling the component freezes it; deactivating its object sends it back to the
/// start, with default parameters.
class Animator final : public Component {
public:
    static constexpr int AnyLayer = -1;

    float Speed = 1;
    bool UnscaledTime = false; ///< Runs on real time, so also while the game is paused.

    Animator();
    ~Animator() override;

    const Shared<AnimatorController>& Controller() const { return _controller; }
    /// Starts afresh, unless the new controller differs from the old only by overrides.
    void SetController(Shared<AnimatorController> controller);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorName name) { SetFloat(name, 1); }
    void ResetTrigger(AnimatorName name) { SetFloat(name, 0); }
    void SetBool(AnimatorName name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(AnimatorName name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(AnimatorName name, float value);
    bool GetBool(AnimatorName name) const { return GetFloat(name) != 0; }
    int GetInteger(AnimatorName name) const { return TruncateToInt(GetFloat(name)); }
    float GetFloat(AnimatorName name) const;
    std::span<const AnimatorParameter> Parameters() const;
    /// Null when there is none of that name.
    const AnimatorParameter* FindParameter(AnimatorName name) const;

    int LayerCount() const;
    /// -1 when there is none of that name.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Both take effect with the next update. AnyLayer means the first layer that has the state.
    void Play(AnimatorName state, int layer = AnyLayer, float normalizedTime = 0);
    void CrossFade(AnimatorName state, float seconds, int layer = AnyLayer, float normalizedTime = 0);
    bool HasState(AnimatorName state, int layer = AnyLayer) const;

    /// The state entered last; during a cross-fade, the one being faded to.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Replaces the contents of `clips` with what the layer is playing.
    void GetCurrentClips(int layer, std::vector<AnimatorClipInfo>& clips) const;

    /// This animator's own behaviours that are a `T`, in the controller's order.
    template <class T>
    std::vector<T*> GetBehaviours() {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : Behaviours()) {
            if (auto* match = dynamic_cast<T*>(behaviour)) {
                found.push_back(match);
            }
        }
        return found;
    }
    std::vector<StateBehaviour*> Behaviours();

    /// Moves on by that much time, whether enabled or not, and poses the objects at once.
    void Advance(float seconds);
    /// Stops it moving on by itself each frame, so that only `Advance` moves it, until it is enabled again.
    void StopPlayback();
    /// Goes back to the start and finds the animated objects anew; for when the hierarchy has changed.
    void Rebind();

private:
    VORN_REFLECTED;
    class Machine;

    void OnEnable() override;
    void OnDisable() override;
    void Animate();
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void PlayNamed(const std::string& state) { Play(state); }
    /// Made on first use, since others may ask before this component is awake. Null without a controller.
    Machine* Running() const;

    Shared<AnimatorController> _controller;
    mutable std::shared_ptr<Machine> _machine;
    std::unique_ptr<Pose> _pose;
};

} // namespace VORN
