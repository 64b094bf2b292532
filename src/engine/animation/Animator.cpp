/*
 * Runs an animator controller for one object. A Machine, made when first needed, holds the
 * parameter values, its own copies of the behaviours and, for each layer, the states that are
 * playing or fading. Each step changes states by request or transition, moves time on, shows the
 * pose and then sends the clips' events. The Animator's own methods look things up by name and
 * leave requests, which the next step takes up. Behaviours and event receivers may call back into
 * the Animator during a step, so nested calls to Advance queue their time instead of starting a
 * step inside another.
 */
#include "engine/animation/Animator.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace VORN {
namespace {

using Node = AnimatorController::Node;

/// Bounds the updates that behaviours can ask for from within one update.
constexpr int MaxStepsPerAdvance = 4;

/// A state that a layer is playing.
struct Playing {
    int Node = 0;
    Shared<AnimationClip> Clip; ///< As the machine names it, before overrides.
    double NormalizedTime = 0;
    // Divides only while FadedIn is below 1, which takes a fade longer than 0.
    float FadeSeconds = 0;
    float FadedIn = 0; ///< Its share of the blend with the states entered before it.
    // True until the first step has passed: an event right at the starting time then counts, and
    // OnStateUpdate waits for the step after.
    bool IsNew = true;
};

struct Destination {
    int Node = 0;
    float Fade = 0;
    float Offset = 0;
};

struct LayerState {
    int Root = 0;
    float Weight = 1;
    std::vector<Playing> States; ///< Oldest first; more than two when a fade was interrupted.
    // Holds one request; a later one before the next step replaces it.
    std::optional<Destination> Request;

    /// Visits each state with its weight in the layer.
    template <class Visit>
    void ForEachWeighted(Visit visit) const {
        // Goes from the newest back, each state taking its share of what the newer ones left.
        // Shares of 1, 0.5 and 0.25, oldest first, give weights of 0.375, 0.375 and 0.25. They add
        // up to 1 because the oldest state is fully faded in.
        float left = 1;
        for (auto state = States.rbegin(); state != States.rend(); ++state) {
            visit(*state, left * state->FadedIn);
            left *= 1 - state->FadedIn;
        }
    }
};

} // namespace

/// One animator's run of a controller.
class Animator::Machine {
public:
    Shared<AnimatorController> Controller;
    std::vector<float> Values;
    std::vector<LayerState> Layers;
    // Has the same indices as `_nodes`, so nodes without behaviours get an empty list too.
    std::vector<std::vector<Shared<StateBehaviour>>> BehavioursByNode;

    // `_nodes` reads the member Controller, which is declared first and so already set; the
    // parameter has been moved from by then.
    Machine(Animator& animator, Shared<AnimatorController> controller)
        : Controller(std::move(controller)), _animator(animator), _nodes(Controller->Nodes()) {
        for (int index = 0; index < std::ssize(_nodes); ++index) {
            const Node& node = _nodes[index];
            if (node.Parent < 0) {
                // Layers are found by `node.Layer` elsewhere, so the roots must come in the order
                // of the controller's layers.
                Layers.push_back({.Root = index, .Weight = Controller->Layers()[node.Layer].Weight});
            }
            auto& copies = BehavioursByNode.emplace_back();
            for (const auto& pattern : node.State->Behaviours) {
                // Copied for each machine, so that animators sharing a controller do not share
                // what their behaviours remember.
                copies.push_back(Cloner::CopyOf(pattern));
            }
        }
        Values.resize(Controller->Parameters().size());
        Restart();
    }

    void Restart() {
        std::ranges::transform(Controller->Parameters(), Values.begin(), &AnimatorParameter::Default);
        for (LayerState& layer : Layers) {
            layer.Request.reset();
        }
        // The states are cleared by the next step and not here, because a callback may ask for a
        // restart while a step is walking through them. Until then Started reports that nothing
        // plays.
        _restarting = true;
    }

    /// Null when there is no such layer, or it has not started.
    const LayerState* Started(int layer) const {
        const bool started = !_restarting && HasLayer(layer) && !Layers[layer].States.empty();
        return started ? &Layers[layer] : nullptr;
    }

    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(Layers); }

    const Node* Find(AnimatorName name, int layer) const {
        const auto found = std::ranges::find_if(_nodes, [&](const Node& node) {
            // The roots, which have no parent, cannot be asked for by name. With AnyLayer the
            // first match in node order wins.
            return node.Id == name && node.Parent >= 0 && (layer == AnyLayer || node.Layer == layer);
        });
        return found == _nodes.end() ? nullptr : &*found;
    }

    void Request(const Node& node, float fade, float offset) {
        // The index comes from the node's address, so `node` must be an element of `_nodes`, as
        // Find returns it.
        Layers[node.Layer].Request = {static_cast<int>(&node - _nodes.data()), fade, offset};
    }

    AnimatorStateInfo Info(const Playing& state) const {
        const Node& node = _nodes[state.Node];
        const auto clip = Controller->Resolve(state.Clip);
        // Without a clip, or with one of no length, a state counts as 1 second long. That avoids
        // dividing by zero in PassTime and makes its normalized time count seconds.
        return {.Name = node.Id,
                .NormalizedTime = static_cast<float>(state.NormalizedTime),
                .Length = clip && clip->Length > 0 ? clip->Length : 1,
                .Loop = node.State->Loop.value_or(clip && clip->IsLooping())};
    }

    // A call from within a step only adds to the time owed and returns; the outermost call then
    // runs it as a further step. What is still owed after MaxStepsPerAdvance steps is dropped, so
    // a behaviour that asks every time cannot hang the frame.
    void Advance(float seconds) {
        _secondsOwed = _secondsOwed.value_or(0) + seconds;
        if (std::exchange(_advancing, true)) {
            return;
        }
        for (int step = 0; _secondsOwed && step < MaxStepsPerAdvance; ++step) {
            // The owed time is taken out before the step runs, so a value found afterwards was
            // asked for during the step, even if it is 0.
            Guarded([&] { Step(*std::exchange(_secondsOwed, std::nullopt)); });
        }
        _secondsOwed.reset();
        _advancing = false;
    }

private:
    void Step(float seconds) {
        // The old states go without any exit callbacks, and ChangeState then enters each layer
        // from its root or a request.
        if (std::exchange(_restarting, false)) {
            for (LayerState& layer : Layers) {
                layer.States.clear();
            }
        }
        _usedTriggers.clear();
        _events.clear();
        for (LayerState& layer : Layers) {
            ChangeState(layer);
        }
        // Only now, so that every layer gets to see a trigger.
        for (const size_t trigger : _usedTriggers) {
            Values[trigger] = 0;
        }
        for (LayerState& layer : Layers) {
            PassTime(layer, seconds);
        }
        ShowPose();
        // A receiver that calls Advance just queues time, so the list is not cleared while it is
        // being walked.
        for (const AnimationEvent* event : _events) {
            event->Send(_animator.Owner());
        }
    }

    // A request goes before any transition and ends the change for this step. Otherwise at most
    // one transition is taken, which may happen right after the layer's first state was entered.
    void ChangeState(LayerState& layer) {
        if (const auto request = std::exchange(layer.Request, std::nullopt)) {
            Enter(layer, *request);
            return;
        }
        if (layer.States.empty()) {
            Enter(layer, {layer.Root});
        }
        if (const AnimatorTransition* way = FindTransition(layer.States.back().Node, layer.States.back())) {
            Enter(layer, Take(*way));
        }
    }

    const AnimatorTransition* FindTransition(int index, const Playing& from) const {
        const Node& node = _nodes[index];
        // Looks at the outermost group first, so a transition of a group wins over those of the
        // states inside it. `from` stays the playing state throughout, and exit times are measured
        // on it.
        if (const auto* outer = node.Parent >= 0 ? FindTransition(node.Parent, from) : nullptr) {
            return outer;
        }
        for (const AnimatorTransition& way : node.State->Transitions) {
            // A group's lasting condition would otherwise restart its target on every frame.
            const bool alreadyThere = node.IsGroup() && !way.HasTrigger && Contains(way.Target, from.Node);
            // Normalized time counts on through the loops, so an Exit of 0.75 is also met at 1.2,
            // in the second pass.
            if (!alreadyThere && (!way.Exit || from.NormalizedTime >= *way.Exit) && Holds(way)) {
                return &way;
            }
        }
        return nullptr;
    }

    // A group and everything inside it have adjacent indices: group 2 with an End of 6 contains 2
    // to 5. An index of -1, for no state, is in no group.
    bool Contains(int group, int node) const { return node >= group && node < _nodes[group].End; }

    bool Holds(const AnimatorTransition& way) const {
        // A transition without conditions holds at once.
        return std::ranges::all_of(way.Conditions,
                                   [this](const auto& test) { return test.Holds(Values[test.Parameter]); });
    }

    // Notes the triggers of a transition that is really taken; one that was only tested uses up
    // nothing. Step sets them to 0 after all layers have chosen.
    Destination Take(const AnimatorTransition& way) {
        for (const auto& test : way.Conditions) {
            if (Controller->Parameters()[test.Parameter].Type == AnimatorParameterType::Trigger) {
                _usedTriggers.push_back(test.Parameter);
            }
        }
        return {way.Target, way.Fade, way.Offset};
    }

    void Enter(LayerState& layer, const Destination& destination) {
        const int from = layer.States.empty() ? -1 : layer.States.back().Node;
        // Leaves the groups around the old state from the inside out, up to the first that also
        // contains the destination.
        for (int group = from < 0 ? -1 : _nodes[from].Parent; group >= 0 && !Contains(group, destination.Node);
             group = _nodes[group].Parent) {
            Tell(group, &StateBehaviour::OnStateMachineExit);
        }
        int target = destination.Node;
        EnterGroupsAround(target, from);
        while (_nodes[target].IsGroup()) {
            Tell(target, &StateBehaviour::OnStateMachineEnter);
            const auto& entries = _nodes[target].State->Entry;
            const auto entry = std::ranges::find_if(entries, [this](const auto& way) { return Holds(way); });
            // A group is not played itself: it leads to its first entry that holds, or else to the
            // node stored right after it, so group 3 falls back to node 4. This repeats until the
            // target is a state.
            const int group = std::exchange(target, entry == entries.end() ? target + 1 : Take(*entry).Node);
            EnterGroupsAround(target, group);
        }

        const bool fades = destination.Fade > 0 && from >= 0;
        // Without a fade the old states exit before the new one is entered. With one they stay,
        // and PassTime lets them go once the new state covers them. The first state of a layer has
        // nothing to fade from and starts at its full share.
        if (!fades) {
            ExitOldest(layer, layer.States.size());
        }
        Playing& state = layer.States.emplace_back(Playing{.Node = target,
                                                           .Clip = PickClip(_nodes[target]),
                                                           .NormalizedTime = destination.Offset,
                                                           .FadeSeconds = destination.Fade,
                                                           .FadedIn = fades ? 0.0f : 1.0f});
        // Callbacks that play or rebind leave only a request or a restart mark, so the list of
        // states does not change and `state` remains valid.
        Tell(state, &StateBehaviour::OnStateEnter);
        state.Clip = PickClip(_nodes[target]); // A behaviour may just have made the choice.
    }

    /// Outermost first, those around `node` that are not around `from` too.
    void EnterGroupsAround(int node, int from) {
        const int group = _nodes[node].Parent;
        // With `from` at -1 every group around the node is told, the layer's root included.
        if (group >= 0 && !Contains(group, from)) {
            EnterGroupsAround(group, from);
            Tell(group, &StateBehaviour::OnStateMachineEnter);
        }
    }

    void ExitOldest(LayerState& layer, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            Tell(layer.States[i], &StateBehaviour::OnStateExit);
        }
        layer.States.erase(layer.States.begin(), layer.States.begin() + static_cast<ptrdiff_t>(count));
    }

    Shared<AnimationClip> PickClip(const Node& node) const {
        const auto& clips = node.State->Clips;
        if (clips.empty()) {
            return node.State->Clip;
        }
        const int choice = node.SelectParameter < 0 ? 0 : RoundToInt(Values[node.SelectParameter]);
        // Out of range choices take the nearest clip: with three clips, a value of 7.2 rounds to 7
        // and picks index 2.
        return clips[std::clamp(choice, 0, static_cast<int>(clips.size()) - 1)];
    }

    void PassTime(LayerState& layer, float seconds) {
        size_t covered = 0;
        for (size_t i = 0; i < layer.States.size(); ++i) {
            Playing& state = layer.States[i];
            const Node& node = _nodes[state.Node];
            const AnimatorStateInfo before = Info(state);
            const float speed = node.State->Speed * (node.SpeedParameter < 0 ? 1 : Values[node.SpeedParameter]);
            // Events are placed in seconds, so the normalized time is converted with the same
            // length before and after the move. Half a second of a 2 second clip at speed 1 adds
            // 0.25.
            const double from = state.NormalizedTime * before.Length;
            state.NormalizedTime += static_cast<double>(seconds) * speed / before.Length;
            // A layer without weight sends no events, though its time and fades go on.
            if (const auto clip = Controller->Resolve(state.Clip); clip && layer.Weight > 0) {
                clip->CollectEvents(from, state.NormalizedTime * before.Length, state.IsNew, before.Loop, _events);
            }
            if (state.FadedIn < 1) {
                // The fade moves forwards even when time runs backwards. The limit gives exactly
                // 1, which the comparison below relies on.
                state.FadedIn = std::min(1.0f, state.FadedIn + std::abs(seconds) / state.FadeSeconds);
            }
            // Ends as the index of the newest state that is fully in; those before it have no
            // weight left. With shares of 1, 1 and 0.3 it is 1, and the first state exits.
            covered = state.FadedIn == 1 ? i : covered;
        }
        ExitOldest(layer, covered);
        for (Playing& state : layer.States) {
            // A state entered in this step only loses its mark here and gets its first
            // OnStateUpdate with the next step.
            if (!std::exchange(state.IsNew, false)) {
                Tell(state, &StateBehaviour::OnStateUpdate);
            }
        }
    }

    void ShowPose() {
        if (!_animator._pose) {
            _animator._pose = std::make_unique<Pose>(_animator.GetTransform());
        }
        Pose& pose = *_animator._pose;
        for (const LayerState& layer : Layers) {
            if (layer.Weight <= 0) {
                continue;
            }
            const auto& mask = Controller->Layers()[_nodes[layer.Root].Layer].Mask;
            layer.ForEachWeighted([&](const Playing& state, float weight) {
                if (const auto clip = Controller->Resolve(state.Clip)) {
                    // A state may loop a clip that does not loop by itself, which then repeats
                    // from the start; a clip's own PingPong is kept. A state that does not loop
                    // holds the last frame.
                    const WrapMode loop = clip->IsLooping() ? clip->Wrap : WrapMode::Loop;
                    const WrapMode wrap = Info(state).Loop ? loop : WrapMode::ClampForever;
                    pose.Add(clip, WrapTime(state.NormalizedTime * clip->Length, clip->Length, wrap),
                             weight * layer.Weight, mask);
                }
            });
            pose.FinishLayer();
        }
        pose.Apply(Pose::Unkeyed::ReturnToRest);
    }

    void Tell(int group, void (StateBehaviour::*callback)(Animator&)) {
        for (const auto& behaviour : BehavioursByNode[group]) {
            Guarded([&] { (*behaviour.*callback)(_animator); });
        }
    }

    void Tell(const Playing& state, void (StateBehaviour::*callback)(Animator&, const AnimatorStateInfo&, int)) {
        // Goes from the state outwards, so a behaviour on a group hears of the states inside it.
        for (int node = state.Node; node >= 0; node = _nodes[node].Parent) {
            for (const auto& behaviour : BehavioursByNode[node]) {
                Guarded([&] { (*behaviour.*callback)(_animator, Info(state), _nodes[node].Layer); });
            }
        }
    }

    Animator& _animator;
    // Node indices are kept in the states and requests, so Controller may be exchanged only for
    // one with the same machine, as SetController sees to.
    std::span<const Node> _nodes;
    std::vector<size_t> _usedTriggers;
    std::vector<const AnimationEvent*> _events;
    // Empty when no step is asked for; 0 still asks for one.
    std::optional<float> _secondsOwed;
    bool _advancing = false;
    bool _restarting = false;
};

Animator::Animator() = default;

Animator::~Animator() = default;

Animator::Machine* Animator::Running() const {
    // Made on demand, so that parameters can be set and states requested before the first update.
    // Stays null without a controller.
    if (!_machine && _controller) {
        _machine = std::make_shared<Machine>(const_cast<Animator&>(*this), _controller);
    }
    return _machine.get();
}

void Animator::SetController(Shared<AnimatorController> controller) {
    // A controller built on the same machine is swapped in while the states, parameter values and
    // behaviours carry on; its clips show with the next step. Any other controller starts afresh
    // with a new machine.
    if (_machine && controller && &controller->Machine() == &_machine->Controller->Machine()) {
        _machine->Controller = controller;
    } else {
        _machine.reset();
    }
    _controller = std::move(controller);
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return _controller ? _controller->Parameters() : std::span<const AnimatorParameter>();
}

const AnimatorParameter* Animator::FindParameter(AnimatorName name) const {
    const auto parameters = Parameters();
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::Id);
    return found == parameters.end() ? nullptr : &*found;
}

void Animator::SetFloat(AnimatorName name, float value) {
    if (const AnimatorParameter* parameter = FindParameter(name)) {
        // Values follow the order of the controller's parameters, so the position there is the
        // index here. An unknown name is ignored.
        Running()->Values[parameter - Parameters().data()] = value;
    }
}

float Animator::GetFloat(AnimatorName name) const {
    const AnimatorParameter* parameter = FindParameter(name);
    return parameter ? Running()->Values[parameter - Parameters().data()] : 0;
}

int Animator::LayerCount() const {
    return _controller ? static_cast<int>(_controller->Layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (_controller->Layers()[layer].Name == name) {
            return layer;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return Running() && _machine->HasLayer(layer) ? _machine->Layers[layer].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Running() && _machine->HasLayer(layer)) {
        _machine->Layers[layer].Weight = Clamp01(weight);
    }
}

void Animator::Play(AnimatorName state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(AnimatorName state, float seconds, int layer, float normalizedTime) {
    // Only leaves a request, so CurrentState still reports the old state until the next step. A
    // name that is not found changes nothing.
    if (const Node* node = Running() ? _machine->Find(state, layer) : nullptr) {
        _machine->Request(*node, seconds, normalizedTime);
    }
}

bool Animator::HasState(AnimatorName state, int layer) const {
    return Running() && _machine->Find(state, layer);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    // Reads `_machine` directly, so that asking does not create one; before the first step the
    // result is a default info.
    const LayerState* started = _machine ? _machine->Started(layer) : nullptr;
    // The newest state, which during a fade is the one being faded to.
    return started ? _machine->Info(started->States.back()) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const LayerState* started = _machine ? _machine->Started(layer) : nullptr;
    return started && started->States.size() > 1;
}

void Animator::GetCurrentClips(int layer, std::vector<AnimatorClipInfo>& clips) const {
    clips.clear();
    if (const LayerState* started = _machine ? _machine->Started(layer) : nullptr) {
        // Lists the newest state first, with weights inside the layer; the layer's own weight is
        // not counted in.
        started->ForEachWeighted([&](const Playing& state, float weight) {
            if (auto clip = _controller->Resolve(state.Clip)) {
                clips.push_back({std::move(clip), weight});
            }
        });
    }
}

std::vector<StateBehaviour*> Animator::Behaviours() {
    std::vector<StateBehaviour*> all;
    if (Running()) {
        for (const auto& behaviours : _machine->BehavioursByNode) {
            std::ranges::transform(behaviours, std::back_inserter(all), [](const auto& one) { return one.get(); });
        }
    }
    return all;
}

void Animator::Advance(float seconds) {
    if (Running()) {
        // A callback may replace the controller while its machine is still at work.
        const auto machine = _machine;
        // With a Speed of 0 a step still runs, so requests, transitions and callbacks go on while
        // clips and fades stand still.
        machine->Advance(seconds * Speed);
    }
}

void Animator::StopPlayback() {
    // Takes the animator out of the frame loop only; Advance can still be called by hand, and the
    // next OnEnable adds it again.
    FrameLoop::Remove(FramePhase::Animation, {this, &Animator::Animate});
}

void Animator::Rebind() {
    if (_pose) {
        _pose->Unbind();
    }
    if (_machine) {
        // Parameters return to their defaults too, and pending requests are dropped.
        _machine->Restart();
    }
}

void Animator::OnEnable() {
    FrameLoop::Add(FramePhase::Animation, {this, &Animator::Animate});
}

void Animator::OnDisable() {
    FrameLoop::Remove(FramePhase::Animation, {this, &Animator::Animate});
    // Disabling just the component keeps the states for later, while deactivating the object
    // starts the machine over.
    if (_machine && !Owner().ActiveInHierarchy()) {
        _machine->Restart();
    }
}

void Animator::Animate() {
    Advance(UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

VORN_REFLECT(Animator, Component) {
    FIELDS(_controller, Speed, UnscaledTime);
    type.Method<&Animator::SetTriggerNamed>("SetTrigger").Method<&Animator::PlayNamed>("Play");
}

} // namespace VORN
