#pragma once

#include "core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace VORN {

class Animator;

/// The hash of a parameter's or a state's name. Keep it in a constant and the name costs nothing at run time:
/// `constexpr AnimatorName Jump = "Jump";`.
class AnimatorName {
public:
    constexpr AnimatorName() = default;
    constexpr AnimatorName(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<uint8_t>(letter)) * FnvPrime;
        }
    }
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    constexpr bool operator==(const AnimatorName&) const = default;

private:
    static constexpr uint64_t FnvPrime = 0x100000001b3;
    uint64_t _hash = 0xcbf29ce484222325;
};

/// A state of an animator at one moment.
struct AnimatorStateInfo {
    AnimatorName Name;
    float NormalizedTime = 0; ///< Passes of the clip so far; it goes on counting past 1.
    float Length = 0;         ///< Seconds of one pass at speed 1.
    bool Loop = false;

    bool IsName(AnimatorName name) const { return Name == name; }
};

/// Logic that data attaches to a state or a group of states. Each animator owns its own copy. In a cross-fade the new
/// state is entered as the fade begins and the old one is left as it ends. Callbacks may set parameters, play states
/// and advance the animator; the last two take effect when the update under way is through.
class StateBehaviour : public Trackable {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    /// On every update while the state plays, except the one that entered it.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    /// On a group, when a transition names it or leads into it: before its entry state and clip are chosen.
    virtual void OnStateMachineEnter(Animator& animator) {}
    virtual void OnStateMachineExit(Animator& animator) {}
};

} // namespace VORN
