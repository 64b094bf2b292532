/*
 * Steers the runner by simulating him ahead of time. Play passes the frames and asks Decide for a
 * swipe while the run is being played; Decide turns the motor's state into a Body and the
 * colliders into Obstacles, then lets a Planner search for a sequence of moves that reaches the
 * end of the look-ahead. Just the first move of that sequence is made, and the next decision plans
 * afresh. Between calls the autopilot keeps two counters that go down by one at each Decide, so it
 * should be called once a frame.
 */
#include "drive/Autopilot.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "records/world/Layers.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/character/triggers/JumpPad.h"
#include "runner/character/triggers/StumbleTrigger.h"
#include "runner/flow/machine/CombinedStateMachine.h"
#include "runner/flow/machine/RunStateSystem.h"
#include "runner/powers/Power.h"
#include "runner/powers/PowerSystem.h"
#include "runner/world/WorldConstants.h"
#include "runner/world/chunks/Block.h"

#include <algorithm>
#include <array>
#include <set>

namespace VORN::Tarnox {
namespace {

using Move = std::optional<SwipeDirection>;
using WorldConstants::CellWidth;

constexpr float LookAhead = 560;
constexpr float StepSeconds = 1.0f / 30;
// The search may choose a move at every third step, a tenth of a second apart. A lane change of 8
// steps lasts about 0.27 seconds and a roll of 18 steps 0.6.
constexpr int StepsPerMove = 3;
constexpr int LaneChangeSteps = 8;
constexpr int RollSteps = 18;
constexpr float StandingHeight = 9.5f;
constexpr float RollingHeight = 4.5f;
constexpr float StepHeight = 1.5f;
constexpr float DiveSpeed = -150;
constexpr float PadSpeed = 120;
constexpr float PadHeight = 38;

struct Obstacle {
    enum class Kind { Block, Hurdle, Ramp, JumpPad };

    // On a ramp the height follows z: one that climbs from 0 at z 100 to 30 at z 160 is 15 high at
    // z 130. Other kinds are flat.
    float TopAt(float z) const {
        return Is == Kind::Ramp ? Lerp(Low.y, High.y, InverseLerp(Low.z, High.z, z)) : High.y;
    }
    // The runner is taken to reach 2 to each side of his lane's centre. In lane 0 a box that
    // starts at x 2 just touches him and does not count.
    bool IsInLane(int lane) const {
        const float x = static_cast<float>(lane) * CellWidth;
        return Low.x < x + 2 && High.x > x - 2;
    }

    Kind Is;
    Vec3 Low;
    Vec3 High;
};

/// A ramp's collider is a tilted box whose top starts at its origin.
Obstacle RampOf(const Collider& collider) {
    const Vec3 foot = collider.GetTransform().Position();
    const Vec3 slope = collider.GetTransform().Forward();
    const Vec3 high = collider.WorldBounds().Max();
    // The box's thickness carries its bounds beyond the far end of its top, so that end is worked
    // out from the slope: a rise of 30 along a forward of (0, 0.6, 0.8) runs 40. The forward must
    // have some rise, as it is the divisor.
    const float run = (high.y - foot.y) * slope.z / slope.y;
    return {Obstacle::Kind::Ramp, {collider.WorldBounds().Min().x, foot.y, foot.z}, {high.x, high.y, foot.z + run}};
}

std::vector<Obstacle> ObstaclesAhead(float z) {
    std::array<Ref<Collider>, 512> found;
    // The box spans the three lanes and runs from 10 behind the runner to 10 past the look-ahead.
    // It starts at a height of 1, which leaves out what lies flat on the ground.
    const int count = Physics::OverlapBox({0, 50, z + LookAhead / 2}, {CellWidth + 2, 49, LookAhead / 2 + 10}, found,
                                          ~Layers::Pickup.Mask());
    std::vector<Obstacle> obstacles;
    for (const Ref<Collider>& collider : std::span(found).first(count)) {
        const Vec3 low = collider->WorldBounds().Min();
        const Vec3 high = collider->WorldBounds().Max();
        using enum Obstacle::Kind;
        // Pads and ramps are picked out first, or they could pass for blocks. Of the rest, a
        // trigger counts if it makes him stumble, and solid colliders count unless they belong to
        // a character. The type is qualified because the enumerator JumpPad hides it here.
        if (collider->GetComponent<Tarnox::JumpPad>())
            obstacles.push_back({JumpPad, low, high});
        else if (collider->Owner().Tag() == RampTag)
            obstacles.push_back(RampOf(*collider));
        else if (collider->GetComponent<StumbleTrigger>() ||
                 (!collider->IsTrigger && !collider->GetComponent<CharacterInfo>()))
            obstacles.push_back({high.z - low.z < WorldConstants::CellDepth ? Hurdle : Block, low, high});
    }
    return obstacles;
}

/// The runner as the plan imagines him.
struct Body {
    int Lane = 0;
    int FromLane = 0; ///< He takes up both lanes for as long as a change lasts.
    int ChangeLeft = 0;
    int RollLeft = 0;
    float Y = 0;
    float Z = 0;
    // Vertical speed, negative while he falls.
    float Rise = 0;
    // Changes on a pad and on landing, so a pad's speed lasts through the whole flight.
    float Speed = 0;
    bool Grounded = true;
    float Seconds = 0; ///< Since the plan began.
};

/// How long the powers that may raise his jump last; the soonest to end counts.
float JumpPowerSecondsLeft() {
    const auto powers = SystemProvider::Instance()->GetSystem<PowerSystem>();
    float seconds = INFINITY;
    for (const std::string_view id : {"SuperSneakers", "Hoverboard"})
        if (const Ref<Power> power = powers->GetPower(id); power && power->IsActiveOrPaused())
            seconds = std::min(seconds, power->TimeLeft());
    return std::isfinite(seconds) ? seconds : 0;
}

/// Searches the moves ahead in a rough copy of the runner's physics, putting each move off for as long as it can.
class Planner {
public:
    Planner(const CharacterMotor& motor, std::span<const Obstacle> obstacles, float margin)
        : _obstacles(obstacles), _margin(margin), _goal(motor.WorldPlacerPosition().z + LookAhead),
          _gravity(motor.Abilities().Gravity()),
          // A jump rises as high as the powers in force when it is made: a power's higher jump may run out before a
          // later jump is made, or last past a jump that he plans to make under something.
          _jumpHeightNow(motor.Abilities().JumpHeight()),
          _jumpHeight(std::min(_jumpHeightNow, motor.Config().JumpHeight)),
          _jumpHeightNowSeconds(_jumpHeightNow > _jumpHeight ? JumpPowerSecondsLeft() : 0),
          _runSpeed(std::max(motor.Velocity.z, motor.ForwardSpeedTarget())) {}

    /// The first move of the way that leads furthest.
    Move Plan(const Body& body) {
        // The results and the states seen stay in the planner, so one planner serves for one plan.
        Search(body, nullptr);
        return _bestFirst;
    }
    bool GetsThrough() const { return _furthest >= _goal; }

private:
    void Search(const Body& from, const Move* first) {
        using enum SwipeDirection;
        // Doing nothing is tried first, which is what puts moves off. Once a way gets through, the
        // check below ends the loops of all the levels above.
        for (const Move move : std::array<Move, 5>{std::nullopt, Left, Right, Down, Up}) {
            Body body = from;
            if (GetsThrough() || (move && !Begin(body, *move)))
                continue;
            bool isUnhurt = true;
            for (int step = 0; step < StepsPerMove && isUnhurt; ++step)
                isUnhurt = Advance(body);
            if (body.Z > _furthest) {
                // A way that ends in a hit is still remembered, so the least bad move is known,
                // but it is held below the goal and cannot count as getting through.
                _furthest = isUnhurt ? body.Z : std::min(body.Z, _goal - 1);
                _bestFirst = first ? *first : move;
            }
            // States that fall into the same coarse cell are searched once, or the number of ways
            // would explode: Z 80 and Z 87 share cell 10, while 88 starts cell 11.
            const std::array key{FloorToInt(body.Z / 8), body.Lane,
                                 body.ChangeLeft,        body.RollLeft / 6,
                                 FloorToInt(body.Y / 3), FloorToInt(body.Rise / 30)};
            if (isUnhurt && _seen.insert(key).second)
                Search(body, first ? first : &move);
        }
    }

    // May change the body even when it returns false; Search then drops that copy.
    bool Begin(Body& body, SwipeDirection move) const {
        if (body.ChangeLeft > 0)
            return false;
        if (move == SwipeDirection::Up) {
            // At second 0 the present height holds even if no power's time was found. Later jumps
            // count on it just until the first such power ends.
            body.Rise =
                LaunchSpeed(body.Seconds == 0 || body.Seconds < _jumpHeightNowSeconds ? _jumpHeightNow : _jumpHeight);
            body.RollLeft = 0;
            // Yields the old value, so a jump from the air is refused.
            return std::exchange(body.Grounded, false);
        }
        if (move == SwipeDirection::Down) {
            if (body.Rise > 0)
                return false;
            body.Rise = body.Grounded ? 0 : DiveSpeed;
            body.RollLeft = RollSteps;
            return true;
        }
        body.FromLane = std::exchange(body.Lane, body.Lane + (move == SwipeDirection::Left ? -1 : 1));
        body.ChangeLeft = LaneChangeSteps;
        body.RollLeft = 0;
        return std::abs(body.Lane) <= 1;
    }

    /// False when he hits something.
    bool Advance(Body& body) const {
        const float stride = body.Speed * StepSeconds;
        // Taken before he moves, so the stretch tested covers the whole stride and a thin obstacle
        // cannot fall between two steps.
        const float backZ = body.Z - 2 - _margin / 2;
        body.Z += stride;
        body.Seconds += StepSeconds;
        const float floor = FloorUnder(body, stride);
        // The position moves before the speed changes; with half a step's gravity added, this is
        // exact for constant gravity.
        body.Y += (body.Rise + _gravity * StepSeconds / 2) * StepSeconds;
        body.Rise += _gravity * StepSeconds;
        // Gravity pulls on a grounded runner too and the floor puts him back, which is how he
        // starts to fall where a roof ends.
        if ((body.Grounded = body.Y <= floor)) {
            body.Y = floor;
            body.Rise = 0;
            body.Speed = _runSpeed;
        }

        // A roll lowers him on the ground alone: under a bar at height 6 he passes with his head
        // at 4.5, but not at 9.5.
        const float head = body.Y + (body.RollLeft > 0 && body.Grounded ? RollingHeight : StandingHeight);
        for (const Obstacle& each : _obstacles) {
            if (each.Low.z > body.Z + 2 + _margin || each.High.z < backZ || each.Low.y > head ||
                !(each.IsInLane(body.Lane) || (body.ChangeLeft > 0 && each.IsInLane(body.FromLane))))
                continue;
            if (each.Is == Obstacle::Kind::JumpPad) {
                if (body.Y < each.High.y && each.Low.z < body.Z && body.Rise <= 0 && body.ChangeLeft == 0) {
                    body.Rise = LaunchSpeed(PadHeight);
                    body.Speed = PadSpeed;
                    body.Grounded = false;
                }
            } else if (each.TopAt(body.Z) > body.Y + Clearance(each, body)) {
                return false;
            }
        }
        body.ChangeLeft = std::max(body.ChangeLeft - 1, 0);
        body.RollLeft = std::max(body.RollLeft - 1, 0);
        return true;
    }

    /// How far an obstacle's top may lie above his feet.
    float Clearance(const Obstacle& obstacle, const Body& body) const {
        // Hurdles must be cleared by at least 1: with his feet at 5, a top of 4 passes and a
        // higher one is a hit.
        if (obstacle.Is == Obstacle::Kind::Hurdle)
            return -1;
        // From a ramp, the roof that it leads to is in reach before he is level with it.
        const bool isOnRamp = std::ranges::any_of(_obstacles, [&](const Obstacle& ramp) {
            return ramp.Is == Obstacle::Kind::Ramp && ramp.IsInLane(body.Lane) && ramp.Low.z < body.Z &&
                   ramp.High.z > body.Z && std::abs(ramp.High.z - obstacle.Low.z) < 1;
        });
        return isOnRamp && obstacle.IsInLane(body.Lane) ? 8 : StepHeight;
    }

    float FloorUnder(const Body& body, float stride) const {
        // He stands on the old lane's floor for the first four of the eight steps, then on the new
        // one's.
        const int lane = body.ChangeLeft > LaneChangeSteps / 2 ? body.FromLane : body.Lane;
        float floor = 0;
        for (const Obstacle& each : _obstacles) {
            const bool isRamp = each.Is == Obstacle::Kind::Ramp;
            // A ramp is stretched by one stride so that he does not drop through between its end
            // and the roof behind it.
            const float end = each.High.z + (isRamp ? stride : 0);
            // The top is compared where he was before this step, since his height is still from
            // then. A top too far above his feet is a wall and not a floor.
            if ((isRamp || each.Is == Obstacle::Kind::Block) && each.IsInLane(lane) && each.Low.z <= body.Z &&
                end >= body.Z && each.TopAt(body.Z - stride) <= body.Y + StepHeight)
                floor = std::max(floor, each.TopAt(body.Z));
        }
        return floor;
    }

    // The speed that just reaches the height, with gravity negative: for gravity -100 and height 8
    // it is the root of 1600, 40.
    float LaunchSpeed(float height) const { return std::sqrt(-2 * _gravity * height); }

    std::span<const Obstacle> _obstacles;
    float _margin; ///< Kept in front of obstacles.
    float _goal;
    float _gravity;
    // The constructor fills the members in the order of declaration, and the two that follow are
    // computed from this one, so it has to stay ahead of them.
    float _jumpHeightNow;
    float _jumpHeight;
    float _jumpHeightNowSeconds; ///< How long a jump still rises as high as one made now.
    float _runSpeed;

    std::set<std::array<int, 6>> _seen;
    float _furthest = -INFINITY;
    Move _bestFirst;
};

} // namespace

std::optional<SwipeDirection> Autopilot::Decide() {
    const CharacterMotor& motor =
        *SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Motor();
    --_rollFramesLeft;
    // After a swipe the counter is 3, so two calls pass without a plan and the third makes one;
    // after no swipe one call passes.
    if (--_framesToRest > 0 || motor.IsFlying() || motor.IsChangingLane())
        return std::nullopt;

    const Vec3 position = motor.WorldPlacerPosition();
    const Body body{.Lane = std::clamp(WorldConstants::GetLanePosition(position.x), -1, 1),
                    .RollLeft = std::max(_rollFramesLeft / 2, 0),
                    .Y = position.y,
                    .Z = position.z,
                    .Rise = motor.Grounded() ? 0 : motor.Velocity.y,
                    .Speed = std::max(motor.Velocity.z, PadSpeed / 2),
                    .Grounded = motor.Grounded()};
    const std::vector<Obstacle> obstacles = ObstaclesAhead(position.z);
    Move swipe;
    // The widest margin is tried first. If none gets through, the swipe of the last plan, without
    // a margin, is used.
    for (const float margin : {8.0f, 3.0f, 0.0f}) {
        Planner planner(motor, obstacles, margin);
        swipe = planner.Plan(body);
        if (planner.GetsThrough())
            break;
    }
    _framesToRest = swipe ? 3 : 2;
    // Any other swipe ends the roll; with no swipe it keeps running down.
    if (swipe)
        _rollFramesLeft = swipe == SwipeDirection::Down ? 2 * RollSteps : 0;
    return swipe;
}

bool Autopilot::Play(Driver& game, double seconds, bool keys) {
    using enum CombinedStateMachineState;
    const auto states = SystemProvider::Instance()->GetSystem<RunStateSystem>();
    game.Frames(1); // A run that was only just asked for begins in this frame.
    for (const int64_t end = Time::FrameCount() + std::lround(seconds * Driver::FramesPerSecond);
         Time::FrameCount() < end;) {
        // While the run is starting or the runner is being moved, frames pass without a decision;
        // any further state ends the play early.
        const CombinedStateMachineState state = states->CurrentState();
        if (state != Playing && state != EnterRun && state != BeingMoved)
            return false;
        static constexpr Key arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down}; // in the order of the swipes
        if (const auto swipe = state == Playing ? Decide() : std::nullopt)
            keys ? game.Key(arrows[static_cast<int>(*swipe)]) : game.Swipe(*swipe);
        else
            game.Frames(1);
    }
    return true;
}

} // namespace VORN::Tarnox
