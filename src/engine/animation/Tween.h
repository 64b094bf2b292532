#pragma once

#include "core/Math.h"
#include "core/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace VORN {

class Transform;
struct TweenState;

enum class LoopType {
    Restart,
    Yoyo, ///< Every other pass runs backwards.
};

/// A handle to a value changing over time. The tween starts with the next update and runs by itself, on game time and
/// with Ease::OutQuad unless told otherwise, until it completes, is killed or its owner is destroyed. From then on the
/// handle is empty, and every call on an empty handle is harmless.
///
///     _pop = Tween::Scale(icon, Vec3(1.2f), 0.1f).SetLoops(2, LoopType::Yoyo).SetUnscaled();
///     Tween::Value(*this, 0.0f, 1.0f, 0.3f, [this](float alpha) { _group->SetAlpha(alpha); });
///     Tween::Sequence(*this).Append(grow).Join(fade).AppendDelay(1).AppendCallback([this] { Hide(); });
class Tween {
public:
    static constexpr int Forever = -1;
    using Callback = std::function<void()>;

    Tween() = default;

    /// Calls `apply` with the eased progress, from 0 to 1.
    static Tween Progress(const Trackable& owner, float seconds, std::function<void(float)> apply);

    /// Tweens a number, vector or colour from one value to another.
    template <class T, class Set>
    static Tween Value(const Trackable& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return Progress(owner, seconds, [=](float t) mutable { set(Between(from, to, t)); });
    }

    /// Tweens from whatever `get` gives at the moment the tween begins: after its delay, or at its turn in a sequence.
    template <class T, class Get, class Set>
    static Tween To(const Trackable& owner, Get get, Set set, T to, float seconds) {
        return Progress(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
            if (!from) {
                from = get();
            }
            set(Between(*from, to, t));
        });
    }

    static Tween Move(Transform& target, Vec3 to, float seconds);
    static Tween LocalMove(Transform& target, Vec3 to, float seconds);
    static Tween Scale(Transform& target, Vec3 to, float seconds);
    /// Both turn the short way round, to Euler angles in degrees.
    static Tween Rotate(Transform& target, Vec3 to, float seconds);
    static Tween LocalRotate(Transform& target, Vec3 to, float seconds);

    /// Springs out by `punch` and settles back. `vibrato` is swings a second; `elasticity` (0 to 1) is how far it
    /// swings past the starting value.
    static Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Swings to and fro by up to `strength` on each axis and ends where it began. `vibrato` is swings a second (at
    /// least two in all). `randomness` (degrees, 0 to 180) turns each swing off the line through the starting value:
    /// at 0 every swing reaches the full strength, at 90 any share of it on the far side, at 180 either side. With
    /// `fadeOut` the swings die away towards the end; without, they keep their strength to the last.
    static Tween ShakePosition(Transform& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakeRotation(Transform& target, Vec3 degrees, float seconds, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);

    static Tween Delay(const Trackable& owner, float seconds, Callback then);

    /// An empty sequence. It takes over the tweens given to it: they follow its clock and die with it.
    static Tween Sequence(const Trackable& owner);
    Tween Append(Tween step) const;
    /// Starts the step together with the one appended last.
    Tween Join(Tween step) const;
    Tween Insert(float atSeconds, Tween step) const;
    Tween AppendDelay(float seconds) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(float atSeconds, Callback callback) const;

    Tween SetEase(Ease ease) const;
    /// The curve's whole span of time is stretched over the tween. An empty curve changes nothing.
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    /// How many passes to make in all, or Forever.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Runs on real time, so also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnStart(Callback callback) const;
    /// Called after each change of the value.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Whether it has yet to complete or be killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    /// Seconds from start to end, with the delay and every pass.
    float Duration() const;

    void SetPaused(bool paused) const;
    /// Stops where it is, without the completion callback.
    void Kill() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween is killed.
    void Complete() const;
    /// Kills every tween of that owner.
    static void KillAll(const Trackable& owner);

private:
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    /// Unclamped, since eases overshoot; exact at the end.
    template <class T>
    static T Between(const T& from, const T& to, float t) {
        if (t == 1) {
            return to;
        }
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::nearbyint(std::lerp(static_cast<double>(from), static_cast<double>(to), t)));
        } else if constexpr (std::is_same_v<T, Quat>) {
            return glm::slerp(from, to, t);
        } else {
            return from + (to - from) * t;
        }
    }

    std::weak_ptr<TweenState> _state;
};

} // namespace VORN
