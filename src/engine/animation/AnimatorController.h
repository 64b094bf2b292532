#pragma once

#include "core/OrderedMap.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

#include <optional>
#include <span>

namespace VORN {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string Name;
    AnimatorName Id;
    AnimatorParameterType Type = AnimatorParameterType::Float;
    float Default = 0;
};

/// A way out of a state, or out of every state of a group.
struct AnimatorTransition {
    std::string To;            ///< A state or a group of the same layer.
    std::string When;          ///< Conditions that must all hold: "Jump, !Falling, Speed > 2, Kind == 1".
    std::optional<float> Exit; ///< Waits for this normalized time. Without `When` it is 1.
    float Fade = 0.1f;         ///< Seconds.
    float Offset = 0;          ///< The normalized time at which the new state starts.

    // Worked out when the controller is loaded.
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };
        size_t Parameter = 0;
        Test Comparison = Test::NotEqual;
        float Value = 0;

        bool Holds(float parameterValue) const;
    };
    std::vector<Condition> Conditions;
    bool HasTrigger = false;
    int Target = 0;
};

/// A state that plays a clip or, when it has `States`, a group of states (a sub-state machine).
struct AnimatorState {
    std::string Name;
    Shared<AnimationClip> Clip;               ///< None shows the layers below, or the rest pose.
    std::vector<Shared<AnimationClip>> Clips; ///< Alternatives, of which the parameter `Select` picks one on entry.
    std::string Select;
    std::optional<bool> Loop; ///< Overrides the clip's own wrap mode.
    float Speed = 1;
    std::string SpeedParameter; ///< Multiplies `Speed`.
    /// A group's apply in every state inside it, ahead of that state's own.
    std::vector<AnimatorTransition> Transitions;
    /// Patterns: every animator makes its own copies. A group's hear of every state inside it.
    std::vector<Shared<StateBehaviour>> Behaviours;

    std::vector<AnimatorState> States; ///< A group starts in its first, unless one of `Entry` holds.
    std::vector<AnimatorTransition> Entry;
};

/// The outermost group of states. Later layers are blended over earlier ones.
struct AnimatorLayer : AnimatorState {
    float Weight = 1;
    std::vector<std::string> Mask; ///< Names of the joints that it moves, with all below them; empty for everything.
};

/// The state machine that an Animator runs. Shared and never changed by those who run it.
class AnimatorController : public DataAsset {
public:
    /// A layer, group or state with its names resolved. Nodes refer to each other by index; -1 is none.
    struct Node {
        const AnimatorState* State = nullptr;
        AnimatorName Id;
        int Layer = 0;
        int Parent = -1;
        int End = 0; ///< The nodes inside a group follow it, up to here.
        int SelectParameter = -1;
        int SpeedParameter = -1;

        bool IsGroup() const { return !State->States.empty(); }
    };

    /// The controller whose states are run: this one, unless it only overrides another's clips.
    virtual const AnimatorController& Machine() const { return *this; }
    /// What to play in place of a clip that the machine names.
    virtual Shared<AnimationClip> Resolve(const Shared<AnimationClip>& clip) const { return clip; }

    std::span<const AnimatorParameter> Parameters() const { return Machine()._compiledParameters; }
    std::span<const AnimatorLayer> Layers() const { return Machine()._layers; }
    std::span<const Node> Nodes() const { return Machine()._nodes; }
    /// Every clip that it can play, each once.
    std::vector<Shared<AnimationClip>> AnimationClips() const;

    /// Throws when a state, parameter or condition is unknown or malformed.
    void OnAfterDeserialize();

private:
    VORN_REFLECTED;

    void AddNode(AnimatorState& state, int layer, int parent);
    void Link(AnimatorState& state, int layer);
    void Link(AnimatorTransition& transition, int layer);
    int ParameterIndex(std::string_view name) const;

    OrderedMap<std::string, std::string> _parameters; ///< "trigger", "bool", "int" or "float", and maybe a default.
    std::vector<AnimatorLayer> _layers;
    std::vector<AnimatorParameter> _compiledParameters;
    std::vector<Node> _nodes;
};

/// Another controller with some clips replaced. An animator that switches between a controller and its overrides keeps
/// its states, parameters and behaviours.
class AnimatorOverrideController final : public AnimatorController {
public:
    struct Override {
        Shared<AnimationClip> Clip;
        Shared<AnimationClip> With;
    };

    Shared<AnimatorController> Source;
    std::vector<Override> Overrides;

    const AnimatorController& Machine() const override { return Source->Machine(); }
    Shared<AnimationClip> Resolve(const Shared<AnimationClip>& clip) const override;
};

} // namespace VORN
