#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/EngineEvent.h"

#include <span>

namespace VORN {
class IntVariable;
class VornRandom;
} // namespace VORN

namespace VORN::Tarnox {

namespace StateBehaviourUtility {

/// The base layer always is, any other while it has weight. Behaviours on an inactive layer stay silent.
bool IsLayerActive(const Animator& animator, int layerIndex);

} // namespace StateBehaviourUtility

enum class ParameterSetMode { OnStateMachineEnter, OnStateEnter, OnStateExit };

/// Draws the parameter by which a state picks among its clips. No draw remembers the one before.
class BaseAnimatorRandomizer : public StateBehaviour {
public:
    void SetParameter(Animator& animator) const;
    virtual void Reset(Animator& animator);

protected:
    virtual int GetRandomAnimation(VornRandom& random) const = 0;

private:
    VORN_REFLECTED;

    std::string _selectionParameter;
};

/// Picks evenly.
class AnimatorRandomizer final : public BaseAnimatorRandomizer {
public:
    void OnStateMachineEnter(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    int GetRandomAnimation(VornRandom& random) const override;

    int _options = 0;
    ParameterSetMode _mode = ParameterSetMode::OnStateMachineEnter;
};

struct AnimationConstraint {
    std::string Clip; ///< Its name.
    int Weight = 1;
};

/// The clips that one state may pick from.
class AnimatorStateConstraints {
public:
    /// The weighted ones, else each of `Animations` with weight 1.
    std::vector<AnimationConstraint> Constraints() const;

    std::string State;
    std::vector<std::string> Animations;

private:
    VORN_REFLECTED;

    std::vector<AnimationConstraint> _constraints;
};

/// Picks among the clips that the current board allows; -1 for one that it does not have.
class ConstrainedAnimationSelector final : public BaseAnimatorRandomizer {
public:
    const std::string& State() const { return _state; }
    /// Null lifts the constraints.
    void UpdateAnimationConstraints(const AnimatorStateConstraints* provider);
    void Reset(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    int GetRandomAnimation(VornRandom& random) const override;

    std::vector<Shared<AnimationClip>> _animations; ///< In the order of the selection values.
    std::string _state;
    EngineEvent<> _onAnimationSelected;
    bool _defaultToFirst = false;
    std::optional<std::vector<AnimationConstraint>> _constraints;
};

/// The clips that suit one board.
class HoverboardAnimationData final : public DataAsset {
public:
    /// Null when the state is not listed.
    const AnimatorStateConstraints* GetAnimationsForState(std::string_view state) const;
    void RemoveState(std::string_view state);
    /// Selectors of states that are not listed keep the constraints that they have.
    void UpdateAnimationConstraints(std::span<ConstrainedAnimationSelector* const> selectors) const;

    std::vector<AnimatorStateConstraints> States;
};

/// Picks by a shared variable.
class VariableAnimationSelector final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    VORN_REFLECTED;

    std::string _selectionParameter;
    Ref<IntVariable> _variable;
};

} // namespace VORN::Tarnox
