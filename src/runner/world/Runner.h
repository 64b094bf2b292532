#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "foundation/common/AssetSystem.h"

namespace VORN::Tarnox {

class CharacterMotorEvents;

/// What the world reads of the runner as it runs: where it is, how fast it goes, whether it flies, and when the world
/// moves back under it. The character's motor is the one implementation. A component of the runner's object, good for
/// as long as that lives; main thread only.
class RunnerBody : public Component {
public:
    /// The feet.
    virtual Vec3 WorldPlacerPosition() const = 0;
    virtual Vec3 WorldBodyCenterPosition() const = 0;
    virtual float ForwardSpeedTarget() const = 0;
    /// The speed over the initial speed, for scaling distances.
    virtual float SpeedModifier() const = 0;
    /// Clear while the runner is held.
    virtual bool CanAccelerateForward() const = 0;
    virtual bool IsFlying() const = 0;
    /// The z at which the flight ends.
    virtual float LandingPoint() const = 0;
    virtual CharacterMotorEvents& Events() const = 0;

    Vec3 Velocity;
    Event<float> OnWorldRepositioned; ///< With the distance moved back along z.
    bool IsActive = false;            ///< Running, and open to impacts.

private:
    VORN_REFLECTED;
};

/// A run system that knows the scene's runner: the character system is the one implementation.
class RunnerLocator : public AssetSystem {
public:
    /// Null while there is no runner.
    virtual Ref<RunnerBody> Runner() = 0;

private:
    VORN_REFLECTED;
};

/// The scene's runner; null in a scene that has none.
Ref<RunnerBody> FindRunnerBody();

} // namespace VORN::Tarnox
