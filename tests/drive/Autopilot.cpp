#include "drive/Autopilot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "runner/world/Layers.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/entities/MovingTrain.h"

#include <algorithm>
#include <array>

namespace VORN::Tarnox {
namespace {

using WorldConstants::CellWidth;

constexpr float LookAheadSeconds = 2.2f;
constexpr float RunnerHeight = 9.5f;
constexpr float RollingHeight = 5;
constexpr float HighestJump = 15;
constexpr float StepHeight = 1.5f;
constexpr float JumpLeadSeconds = 0.32f;
constexpr float RollLeadSeconds = 0.25f;
constexpr float LaneChangeSeconds = 0.3f;

/// What a lane holds for a runner who would follow it from here. Times are until it is reached.
struct LaneView {
    float Wall = LookAheadSeconds;
    float Hurdle = LookAheadSeconds;
    SwipeDirection HurdleMove = SwipeDirection::Up;
    bool CanEnter = true; ///< Nothing is in the way of a change into it.
};

LaneView Look(int lane, const CharacterMotor& motor) {
    const float z = motor.WorldPlacerPosition().z;
    const float speed = std::max(motor.Velocity.z, motor.ForwardSpeedTarget());
    const float reach = speed * LookAheadSeconds;

    std::array<Ref<Collider>, 64> found;
    const auto last =
        found.begin() + Physics::OverlapBox({static_cast<float>(lane) * CellWidth, 30, z + reach - 4}, {2, 29, reach},
                                            found, LayerMask::Everything(), TriggerRule::Ignore);
    std::ranges::sort(found.begin(), last, {}, [](const auto& collider) { return collider->WorldBounds().Min().z; });

    LaneView view;
    float floor = motor.LastGroundedY();
    float floorEnd = z;
    for (const Ref<Collider>& collider : std::span(found.begin(), last)) {
        if (collider->GetComponentInParent<CharacterInfo>())
            continue;
        const Vec3 low = collider->WorldBounds().Min();
        const Vec3 high = collider->WorldBounds().Max();
        if (low.z - floorEnd > speed * 0.45f) // long enough to have fallen off a roof
            floor = 0;
        if (high.y <= floor + StepHeight) {
            if (high.y > floor - StepHeight)
                floorEnd = std::max(floorEnd, high.z);
            continue;
        }
        if (low.y >= floor + RunnerHeight)
            continue;

        const float seconds = (low.z - z) / (collider->GetComponentInParent<MovingTrain>() ? 2 * speed : speed);
        view.CanEnter &= seconds > LaneChangeSeconds + 0.1f;
        if (collider->Owner().Tag == RampTag) {
            floor = high.y;
            floorEnd = high.z;
            continue;
        }
        const bool canRoll = low.y >= floor + RollingHeight;
        if (!canRoll && high.y > floor + HighestJump) {
            view.Wall = std::min(view.Wall, seconds);
            break;
        }
        if (seconds > 0 && seconds < view.Hurdle) {
            view.Hurdle = seconds;
            view.HurdleMove = canRoll ? SwipeDirection::Down : SwipeDirection::Up;
        }
        if (!canRoll && high.z - low.z > 2 * WorldConstants::CellDepth) {
            floor = high.y;
            floorEnd = high.z;
        }
    }
    return view;
}

/// -1 or 1 to move towards a lane that stays open for longer, else 0.
int ChooseSide(int lane, const std::array<LaneView, 3>& lanes) {
    const auto at = [&](int index) -> const LaneView& { return lanes[index + 1]; };
    int side = 0;
    float longest = at(lane).Wall + 0.05f;
    for (const int step : {-1, 1}) {
        const int next = lane + step;
        if (std::abs(next) > 1 || !at(next).CanEnter)
            continue;
        float open = at(next).Wall;
        if (next == 0 && at(0).Wall > 2.5f * LaneChangeSeconds)
            open = std::max(open, at(step).Wall) + 0.1f; // The middle leads to both sides.
        if (open > longest) {
            longest = open;
            side = step;
        }
    }
    return side;
}

} // namespace

std::optional<SwipeDirection> Autopilot::Decide() {
    const CharacterMotor& motor =
        *SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Motor();
    if (--_framesToRest > 0 || motor.IsFlying())
        return std::nullopt;

    const int lane = std::clamp(WorldConstants::GetLanePosition(motor.WorldPlacerPosition().x), -1, 1);
    const std::array lanes = {Look(-1, motor), Look(0, motor), Look(1, motor)};
    const LaneView& ahead = lanes[lane + 1];

    std::optional<SwipeDirection> swipe;
    const bool isRoll = ahead.HurdleMove == SwipeDirection::Down;
    if (ahead.Hurdle < (isRoll ? RollLeadSeconds : JumpLeadSeconds) && (isRoll || motor.Grounded()))
        swipe = ahead.HurdleMove;
    else if (const int side = motor.IsChangingLane() ? 0 : ChooseSide(lane, lanes))
        swipe = side < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    if (swipe)
        _framesToRest = 6;
    return swipe;
}

bool Autopilot::Play(Driver& game, double seconds) {
    using enum CombinedStateMachineState;
    const auto states = SystemProvider::Instance()->GetSystem<RunStateSystem>();
    game.Frames(1); // A run that was only just asked for begins in this frame.
    for (const int64_t end = Time::FrameCount() + std::lround(seconds * Driver::FramesPerSecond);
         Time::FrameCount() < end;) {
        const CombinedStateMachineState state = states->CurrentState();
        if (state != Playing && state != EnterRun && state != BeingMoved)
            return false;
        if (const auto swipe = state == Playing ? Decide() : std::nullopt)
            game.Swipe(*swipe);
        else
            game.Frames(1);
    }
    return true;
}

} // namespace VORN::Tarnox
