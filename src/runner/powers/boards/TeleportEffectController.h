#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/display/TeleportEffectHelper.h"

#include <initializer_list>

namespace VORN::Tarnox {

class CharacterInfo;

/// Hides the runner in one lane and shows it in the next while a teleporting board is ridden. The board's
/// `RunHoverboardEventPropagator` makes it, initialises it and destroys it; between `Initialize` and `Cleanup` it
/// follows the motor's lane changes. Main thread only.
class TeleportEffectController : public Component {
public:
    virtual void Initialize(CharacterInfo& character);
    /// Puts everything back at once; a teleport under way is broken off.
    virtual void Cleanup();

    TeleportEffectState State() const { return _teleportState; }

protected:
    virtual void OnLaneChangingStarted(int direction) = 0;
    virtual void OnLaneChangingFinished() = 0;
    void Enter(TeleportEffectState state);

    Ref<CharacterInfo> _character;
    TeleportEffectState _teleportState = TeleportEffectState::None;
    float _timer = 0; ///< Seconds in the current state.
};

} // namespace VORN::Tarnox
