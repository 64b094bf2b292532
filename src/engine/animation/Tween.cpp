/*
 * Runs tweens as functions of time, once a frame. Launch puts a state in `running`, UpdateTweens
 * adds the frame's time to it, and Seek turns that total into a pass and a progress, which Show
 * eases and hands to `apply` or, for a sequence, to its steps. Steps are tweens too, sought by
 * their sequence rather than by the frame, possibly backwards. Handles reach the state through a
 * weak pointer, so their changes do nothing once it is gone. A state ends by setting `over` and is
 * erased after the frame's loop.
 */
#include "engine/animation/Tween.h"

#include "core/EngineLog.h"
#include "core/EngineRandom.h"
#include "core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <ranges>

namespace VORN {

/// A tween or a sequence, as a function of the time since it was started.
struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Trackable> owner;
    std::function<void(float)> apply; ///< Empty for a sequence.
    // Ordered by start, and by insertion among equal starts; Show relies on it.
    std::vector<Step> steps;
    float lastAppendedAt = 0;

    float passSeconds = 0;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    AnimationCurve curve;
    bool unscaled = false;
    Tween::Callback onStart, onUpdate, onComplete;

    double elapsed = 0;
    std::optional<double> shownTime; ///< Empty until it has begun.
    double shownPass = 0;
    bool paused = false;
    // Owned and sought by a sequence. UpdateTweens then skips it, so its own `paused` and
    // `unscaled` have no effect.
    bool nested = false;
    bool over = false;

    bool IsAlive() const { return !over && owner; }

    float PlayingSeconds() const {
        return passes == Tween::Forever ? std::numeric_limits<float>::infinity()
                                        : passSeconds * static_cast<float>(passes);
    }

    // Shows the state at a time counted from the start, delay included. Nothing happens before the
    // delay is over, but a tween that has begun and is sought back there shows its beginning.
    void Seek(double sinceStart) {
        if (!IsAlive() || (sinceStart < delay && !shownTime)) {
            return;
        }
        const double end = PlayingSeconds();
        const bool atEnd = sinceStart >= delay + PlayingSeconds();
        const double time = atEnd ? end : std::clamp(sinceStart - delay, 0.0, end);
        // Keeps a finished step from calling back again while its sequence plays on.
        if (time == shownTime) {
            return;
        }
        const std::optional<double> before = std::exchange(shownTime, time);
        if (!before) {
            Call(onStart);
        }
        const bool instant = passSeconds <= 0;
        // The end belongs to the last pass: with 3 passes of 2 seconds, time 6 is pass 2 at
        // progress 1, not pass 3 at 0. Time 5 is pass 2 at 0.5.
        const double pass = atEnd ? passes - 1 : instant ? 0 : std::floor(time / passSeconds);
        const bool rewinding = time < before.value_or(0);
        if (pass > shownPass && !apply) {
            FinishPass();
        }
        shownPass = pass;
        Show(atEnd || instant ? 1 : static_cast<float>(time / passSeconds - pass), rewinding);
        Call(onUpdate);
        // A nested tween stays alive at its end, as its sequence may rewind or repeat it.
        if (atEnd && IsAlive()) {
            over = !nested; // Before the callback, which may well start a successor.
            // Not through Call, which would refuse once `over` is set.
            if (onComplete) {
                onComplete();
            }
        }
    }

private:
    void Call(const Tween::Callback& callback) const {
        if (callback && IsAlive()) {
            callback();
        }
    }

    void Show(float progress, bool rewinding) {
        // Passes count from 0, so the odd ones of a yoyo are those that run back.
        const bool backwards = loopType == LoopType::Yoyo && std::fmod(shownPass, 2) == 1;
        const float t = backwards ? 1 - progress : progress;
        const float eased = curve.IsEmpty() ? Eased(ease, t) : curve.EvaluateNormalized(t);
        if (apply && IsAlive()) {
            apply(eased);
        }
        // In the order of time, so that of two steps on one value the later has the last word.
        for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            // Sequence time falls when just one of the two holds, and then the last step goes
            // first. The copy keeps the step valid if a callback inserts another.
            const Step step = steps[backwards != rewinding ? steps.size() - 1 - i : i];
            // At exactly 1 each step is sent past its end, so rounding in the subtraction cannot
            // leave one just short. A step still ahead gets a negative time and waits.
            step.tween->Seek(eased == 1 ? std::numeric_limits<double>::max() : eased * passSeconds - step.start);
        }
    }

    /// No step or callback is skipped when a frame runs over the end of a pass.
    void FinishPass() {
        Show(1, false);
        if (loopType == LoopType::Restart) {
            RearmSteps();
        }
    }

    // Lets the steps begin anew in the next pass, callbacks included. A yoyo is not rearmed, since
    // its steps are run back instead.
    void RearmSteps() {
        for (const Step& step : steps) {
            step.tween->shownTime.reset();
            step.tween->shownPass = 0;
            step.tween->RearmSteps();
        }
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;

void UpdateTweens() {
    // By index: callbacks start tweens, and those wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState& tween = *running[i];
        if (tween.nested || tween.paused) {
            continue;
        }
        tween.elapsed += tween.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        try {
            tween.Seek(tween.elapsed);
        } catch (...) {
            // A throwing tween ends here, and the others still get their frame.
            tween.over = true;
            EngineLog::Unhandled(std::current_exception());
        }
    }
    // Nested tweens leave the list but live on through the pointer in their sequence's step.
    std::erase_if(running, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}

std::shared_ptr<TweenState> Launch(const Trackable& owner) {
    auto& state = running.emplace_back(std::make_shared<TweenState>());
    state->owner = &owner;
    return state;
}

/// A swing that dies away: out to 1, then back and forth, ending at 0.
float Spring(float t, float swings, float elasticity) {
    constexpr float HalfTurn = std::numbers::pi_v<float>;
    // The sine first peaks after half a swing; up to there the envelope is 1, then it falls evenly
    // to 0. With 4 swings the first peak is 1 at t = 0.125, and at 0.375 the wave is about -0.71,
    // times the elasticity.
    const float firstPeak = 0.5f / swings;
    const float wave = std::sin(t * swings * HalfTurn) * std::min(1.0f, (1 - t) / (1 - firstPeak));
    return wave < 0 ? wave * elasticity : wave;
}

auto PunchOffset(Vec3 punch, float seconds, int vibrato, float elasticity) {
    // `vibrato` counts half waves a second: 10 over 0.45 seconds gives 4. The minimum of 2 keeps
    // one swing to each side.
    const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * seconds));
    return [=](float t) { return punch * Spring(t, swings, elasticity); };
}

/// The offsets a shake passes through, one at the end of each swing; the last is zero. Each swing goes to the other
/// side of the last, turned by up to `randomness` degrees, so it reaches the cosine of that turn of the strength.
auto ShakeOffset(Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    const int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    // All random turns are drawn here, so the returned function gives the same path in whatever
    // order it is asked.
    std::vector<Vec3> turns(static_cast<size_t>(swings), Vec3(0));
    for (int swing = 0; swing + 1 < swings; ++swing) {
        const float side = swing % 2 == 0 ? 1 : -1;
        // With 5 swings the reach runs 1, 0.75, 0.5, 0.25, and the last entry stays zero.
        const float reach = fadeOut ? 1 - static_cast<float>(swing) / static_cast<float>(swings - 1) : 1;
        for (int axis = 0; axis < 3; ++axis) {
            const float turn = glm::radians(EngineRandom::Range(-spread, spread));
            turns[static_cast<size_t>(swing)][axis] = strength[axis] * side * reach * std::cos(turn);
        }
    }
    return [turns = std::move(turns)](float t) {
        const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(turns.size());
        // At t = 1 `at` equals the number of turns, so the index is held to the last one and the
        // blend reaches its zero.
        const size_t swing = std::min(static_cast<size_t>(at), turns.size() - 1);
        const Vec3 from = swing == 0 ? Vec3(0) : turns[swing - 1];
        return glm::mix(from, turns[swing], SmoothStep(0, 1, at - static_cast<float>(swing)));
    };
}

/// Displaces a value by `offset(t)` from what it was when the tween began.
template <class Get, class Set, class Offset>
Tween Displace(Transform& target, Get get, Set set, float seconds, Offset offset) {
    // `rest` is read on the first call, not on creation, so a step in a sequence starts from what
    // the earlier steps left. Further passes keep that first value.
    const auto apply = [=, &target, rest = std::optional<Vec3>()](float t) mutable {
        if (!rest) {
            rest = (target.*get)();
        }
        (target.*set)(*rest + offset(t));
    };
    return Tween::Progress(target, seconds, apply).SetEase(Ease::Linear);
}

template <class T, class Get, class Set>
Tween Drive(Transform& target, Get get, Set set, T to, float seconds) {
    return Tween::To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

// Ties UpdateTweens to the Animation phase; nothing else here calls it.
const FrameHook tweenHook(FramePhase::Animation, UpdateTweens);

} // namespace

Tween Tween::Progress(const Trackable& owner, float seconds, std::function<void(float)> apply) {
    const auto state = Launch(owner);
    state->apply = std::move(apply);
    // A length of 0 or less shows the end as soon as any delay is over.
    state->passSeconds = std::max(seconds, 0.0f);
    state->ease = Ease::OutQuad;
    return Tween(state);
}

Tween Tween::Move(Transform& target, Vec3 to, float seconds) {
    return Drive(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tween::LocalMove(Transform& target, Vec3 to, float seconds) {
    return Drive(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Transform& target, Vec3 to, float seconds) {
    return Drive(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(Transform& target, Vec3 to, float seconds) {
    return Drive(target, &Transform::Rotation, &Transform::SetRotation, FromEuler(to), seconds);
}

Tween Tween::LocalRotate(Transform& target, Vec3 to, float seconds) {
    return Drive(target, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(to), seconds);
}

Tween Tween::PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Displace(target, &Transform::LocalScale, &Transform::SetLocalScale, seconds,
                    PunchOffset(punch, seconds, vibrato, elasticity));
}

Tween Tween::PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Displace(target, &Transform::LocalPosition, &Transform::SetLocalPosition, seconds,
                    PunchOffset(punch, seconds, vibrato, elasticity));
}

Tween Tween::ShakePosition(Transform& target, Vec3 strength, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Displace(target, &Transform::LocalPosition, &Transform::SetLocalPosition, seconds,
                    ShakeOffset(strength, seconds, vibrato, randomness, fadeOut));
}

Tween Tween::ShakeRotation(Transform& target, Vec3 degrees, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Displace(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, seconds,
                    ShakeOffset(degrees, seconds, vibrato, randomness, fadeOut));
}

Tween Tween::Delay(const Trackable& owner, float seconds, Callback then) {
    return Sequence(owner).AppendDelay(seconds).OnComplete(std::move(then));
}

Tween Tween::Sequence(const Trackable& owner) {
    return Tween(Launch(owner));
}

// Runs the change only on a live tween, and returns the handle either way so that a chain goes on.
template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = _state.lock(); state && state->IsAlive()) {
        change(*state);
    }
    return *this;
}

Tween Tween::Append(Tween step) const {
    return With([&](TweenState& state) {
        // Must be taken before Insert lengthens the sequence. Appending 1 second, then 2, then
        // joining 0.5 puts the steps at 0, 1 and 1, 3 seconds in all.
        state.lastAppendedAt = state.passSeconds;
        Join(step);
    });
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& state) { Insert(state.lastAppendedAt, step); });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
    return With([&](TweenState& state) {
        step.With([&](TweenState& nested) {
            nested.nested = true;
            nested.passes = std::max(nested.passes, 1); // A sequence has an end.
            // The length is measured once, after the passes are made finite, so a step's delay and
            // loops must be set before it is inserted.
            state.passSeconds = std::max(state.passSeconds, atSeconds + step.Duration());
            const auto later = std::ranges::upper_bound(state.steps, atSeconds, {}, &TweenState::Step::start);
            state.steps.insert(later, {atSeconds, step._state.lock()});
        });
    });
}

Tween Tween::AppendDelay(float seconds) const {
    return With([&](TweenState& state) {
        state.lastAppendedAt = state.passSeconds;
        state.passSeconds += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Callback callback) const {
    // A step of no length that completes when the sequence reaches it. It fires again on each
    // restart but not on the way back of a yoyo, as its time stays 0.
    return With([&](TweenState& state) { Append(Delay(*state.owner, 0, std::move(callback))); });
}

Tween Tween::InsertCallback(float atSeconds, Callback callback) const {
    return With([&](TweenState& state) { Insert(atSeconds, Delay(*state.owner, 0, std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) {
        state.ease = ease;
        // Show prefers a curve when there is one, so it has to go.
        state.curve = {};
    });
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    return With([&](TweenState& state) {
        state.passes = passes < 0 ? Forever : std::max(passes, 1);
        state.loopType = type;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

float Tween::Duration() const {
    const auto state = _state.lock();
    return state ? state->delay + state->PlayingSeconds() : 0;
}

void Tween::SetPaused(bool paused) const {
    With([&](TweenState& state) { state.paused = paused; });
}

void Tween::Kill() const {
    // Leaves the value where it is and skips onComplete; UpdateTweens drops the state later.
    With([](TweenState& state) { state.over = true; });
}

void Tween::Complete() const {
    With([](TweenState& state) {
        // An endless tween has no end to jump to and merely stops. Otherwise the last value is
        // shown and onComplete runs.
        if (state.passes != Forever) {
            state.Seek(std::numeric_limits<double>::max());
        }
        state.over = true;
    });
}

void Tween::KillAll(const Trackable& owner) {
    for (const auto& tween : running) {
        // Only marks them, since a callback may call this while UpdateTweens goes through the
        // list.
        tween->over = tween->over || tween->owner.Get() == &owner;
    }
}

} // namespace VORN
