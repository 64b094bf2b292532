#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN::Tarnox {

class CharacterInfo;

/// On a board's run model: passes the runner's moves on to the board's own wired events.
// TODO(teleport): the warp effect of a teleporting board.
class RunHoverboardEventPropagator final : public Component {
public:
    /// That of the board which the character has now; null without one.
    static Ref<RunHoverboardEventPropagator> Of(const CharacterInfo& character);
    /// Plays a jump or a double jump, whichever has just begun, on that board.
    static void PlayJump(const CharacterInfo& character);

    void StartGlide() { _startGlide.Raise(); }
    void EndGlide() { _endGlide.Raise(); }
    void Jump() { _jump.Raise(); }
    void DoubleJump() { _doubleJump.Raise(); }
    void Land() { _land.Raise(); }
    void LaneChangeStarted() { _laneChangedStarted.Raise(); }
    void LaneChangeFinished() { _laneChangedFinished.Raise(); }

private:
    VORN_REFLECTED;

    EngineEvent<> _laneChangedStarted, _laneChangedFinished, _startGlide, _endGlide, _doubleJump, _jump, _land;
};

} // namespace VORN::Tarnox
