/*
 * Turns a loaded controller's names and condition strings into indices and numbers.
 * OnAfterDeserialize drives this: it parses the parameters, then for each layer AddNode lays the
 * tree of states out as a flat array and Link resolves the transitions against that array. A name
 * or condition that cannot be resolved ends the load with a FormatException. An override
 * controller borrows the nodes of its source and changes only which clips they play.
 */
#include "engine/animation/AnimatorController.h"

#include "core/Exception.h"
#include "core/Reflect.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace VORN {
namespace {

using Test = AnimatorTransition::Condition::Test;

// "float 2" gives a Float that starts at 2. A lone "trigger" leaves the stream at its end, so no
// number is asked for and the default stays 0. Whatever follows the first word must begin with a
// number, so "bool true" throws.
AnimatorParameter ParseParameter(const std::string& name, const std::string& declaration) {
    std::istringstream words(declaration);
    std::string kind;
    float initial = 0;
    words >> kind;
    const auto type = TryParseEnum<AnimatorParameterType>(kind, true);
    if (!type || (!words.eof() && !(words >> initial))) {
        throw FormatException(fmt::format("Parameter '{}' cannot be a '{}'", name, declaration));
    }
    return {name, name, *type, initial};
}

Test ParseTest(std::string_view sign) {
    static constexpr std::pair<std::string_view, Test> Signs[] = {
        {"==", Test::Equal},  {"!=", Test::NotEqual},    {"<", Test::Less},
        {">", Test::Greater}, {"<=", Test::LessOrEqual}, {">=", Test::GreaterOrEqual}};
    for (const auto& [text, test] : Signs) {
        if (text == sign) {
            return test;
        }
    }
    throw FormatException(fmt::format("'{}' is no comparison", sign));
}

} // namespace

bool AnimatorTransition::Condition::Holds(float parameterValue) const {
    switch (Comparison) {
    case Test::Equal: return parameterValue == Value;
    case Test::NotEqual: return parameterValue != Value;
    case Test::Less: return parameterValue < Value;
    case Test::Greater: return parameterValue > Value;
    case Test::LessOrEqual: return parameterValue <= Value;
    case Test::GreaterOrEqual: return parameterValue >= Value;
    }
    return false;
}

std::vector<Shared<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<Shared<AnimationClip>> clips;
    // Resolve is virtual while the nodes come from the machine, so an override controller lists
    // its replacements. Empty clips are dropped, and two clips replaced by the same one are listed
    // once.
    const auto add = [&](const Shared<AnimationClip>& named) {
        const auto clip = Resolve(named);
        if (clip && std::ranges::find(clips, clip) == clips.end()) {
            clips.push_back(clip);
        }
    };
    for (const Node& node : Nodes()) {
        add(node.State->Clip);
        std::ranges::for_each(node.State->Clips, add);
    }
    return clips;
}

// Parameters are parsed first because AddNode and Link both look them up.
void AnimatorController::OnAfterDeserialize() {
    _compiledParameters.clear();
    _nodes.clear();
    for (const auto& [name, declaration] : _parameters) {
        _compiledParameters.push_back(ParseParameter(name, declaration));
    }
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        // The whole layer is laid out before any of it is linked, since a transition may lead to a
        // state further down. Nodes point into `_layers`, so resizing it or its states later would
        // leave them dangling.
        AddNode(_layers[layer], layer, -1);
        Link(_layers[layer], layer);
    }
}

void AnimatorController::AddNode(AnimatorState& state, int layer, int parent) {
    const auto indexOrNone = [this](const std::string& name) { return name.empty() ? -1 : ParameterIndex(name); };
    // An index rather than a reference, because the recursion below grows `_nodes` and may move
    // its elements.
    const int index = static_cast<int>(_nodes.size());
    _nodes.push_back({.State = &state,
                      .Id = state.Name,
                      .Layer = layer,
                      .Parent = parent,
                      .SelectParameter = indexOrNone(state.Select),
                      .SpeedParameter = indexOrNone(state.SpeedParameter)});
    for (AnimatorState& inner : state.States) {
        AddNode(inner, layer, index);
    }
    // A group at 0 with two plain states puts them at 1 and 2 and gets End 3, while the state at 1
    // gets End 2.
    _nodes[index].End = static_cast<int>(_nodes.size());
}

void AnimatorController::Link(AnimatorState& state, int layer) {
    for (AnimatorTransition& transition : state.Transitions) {
        Link(transition, layer);
    }
    const int index = static_cast<int>(std::ranges::find(_nodes, &state, &Node::State) - _nodes.begin());
    for (AnimatorTransition& entry : state.Entry) {
        Link(entry, layer);
        // An entry may lead to any depth inside its own group: one at 2 with End 5 accepts targets
        // 3 and 4. A plain state has nothing inside it, so any entry there throws.
        if (entry.Target <= index || entry.Target >= _nodes[index].End) {
            throw FormatException(fmt::format("The entry to '{}' leads out of '{}'", entry.To, state.Name));
        }
    }
    for (AnimatorState& inner : state.States) {
        Link(inner, layer);
    }
}

void AnimatorController::Link(AnimatorTransition& transition, int layer) {
    // The layer's own node has no parent and so cannot be a target. If names repeat within a
    // layer, the first in node order wins.
    const auto target = std::ranges::find_if(_nodes, [&](const Node& node) {
        return node.Layer == layer && node.Parent >= 0 && node.State->Name == transition.To;
    });
    if (target == _nodes.end()) {
        throw FormatException(fmt::format("Layer '{}' has no state '{}'", _layers[layer].Name, transition.To));
    }
    transition.Target = static_cast<int>(target - _nodes.begin());

    transition.Conditions.clear();
    std::istringstream conditions(transition.When);
    for (std::string text; std::getline(conditions, text, ',');) {
        std::istringstream words(text);
        std::string name, sign;
        words >> name >> sign;
        const bool negated = name.starts_with('!');
        auto& condition = transition.Conditions.emplace_back();
        condition.Parameter = ParameterIndex(std::string_view(name).substr(negated ? 1 : 0));
        // Without a sign the parameter is compared with 0: "Jump" holds when it is not 0,
        // "!Falling" when it is. "Speed > 2" reads its number next, and combining "!" with a sign
        // throws.
        condition.Comparison = !sign.empty() ? ParseTest(sign) : negated ? Test::Equal : Test::NotEqual;
        if (!sign.empty() && (negated || !(words >> condition.Value))) {
            throw FormatException(fmt::format("'{}' is no condition", text));
        }
        transition.HasTrigger |= _compiledParameters[condition.Parameter].Type == AnimatorParameterType::Trigger;
    }
    // Tests whether Exit is present, not its value, so an explicit 0 is kept.
    if (transition.Conditions.empty() && !transition.Exit) {
        transition.Exit = 1;
    }
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(_compiledParameters, name, &AnimatorParameter::Name);
    if (found == _compiledParameters.end()) {
        throw FormatException(fmt::format("There is no animator parameter '{}'", name));
    }
    return static_cast<int>(found - _compiledParameters.begin());
}

// The first match wins and is final: its replacement is not looked up again, and an empty one
// silences the clip. Other clips go on to Source, which must be set and may itself be an override
// controller.
Shared<AnimationClip> AnimatorOverrideController::Resolve(const Shared<AnimationClip>& clip) const {
    for (const Override& replacement : Overrides) {
        if (replacement.Clip == clip) {
            return replacement.With;
        }
    }
    return Source->Resolve(clip);
}

VORN_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);

VORN_REFLECT(StateBehaviour) {
    type.Abstract();
}

// Conditions, HasTrigger and Target are left out because Link derives them from the text.
VORN_REFLECT(AnimatorTransition) {
    FIELDS(To, When, Exit, Fade, Offset);
}

VORN_REFLECT(AnimatorState) {
    FIELDS(Name, Clip, Clips, Select, Loop, Speed, SpeedParameter, Transitions, Behaviours, States, Entry);
}

VORN_REFLECT(AnimatorLayer, AnimatorState) {
    FIELDS(Weight, Mask);
}

VORN_REFLECT(AnimatorController, DataAsset) {
    FIELDS(_parameters, _layers);
}

VORN_REFLECT(AnimatorOverrideController::Override) {
    FIELDS(Clip, With);
}

VORN_REFLECT(AnimatorOverrideController, AnimatorController) {
    FIELDS(Source, Overrides);
}

} // namespace VORN
