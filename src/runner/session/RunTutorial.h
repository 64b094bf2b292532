#pragma once

#include "core/Event.h"
#include "foundation/common/AssetSystem.h"

namespace VORN::Tarnox {

struct DeathCause;

/// What the runner and its powers may know of a new player's first run: whether its lesson is on, and whether the
/// board's lesson is showing. The tutorial system is the one implementation; the others find it with
/// `SystemProvider::GetSystemOf<RunTutorial>()`, and a run without one has no lesson. Main thread only.
class RunTutorial : public AssetSystem {
public:
    /// Without a profile there is no lesson.
    virtual bool IsRunTutorialActive() const = 0;
    /// Once the board's lesson has begun, and ever after.
    virtual bool HoverboardAllowed() const = 0;
    /// A crash during the lesson: it is remembered, and the runner is carried back to the last checkpoint.
    virtual void SetDeathCause(const DeathCause& cause) = 0;
    virtual void RewindToLastCheckpoint() = 0;

    bool IsShowingHoverboardTutorialUI = false;
    Event<> PlayerRewindTriggered; ///< As the runner starts to be carried back.

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
