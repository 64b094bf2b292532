#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {
class Animator;
}

namespace VORN::Tarnox {

class CharacterInfo;
class TeleportEffectController;

/// On a board's run model: passes the runner's moves on to the board's own wired events, and owns the board's warp
/// effect while a teleport power asks for it.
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

    Ref<Animator> HoverboardAnimator() const { return _animator; }

    /// Makes the warp effect anew, if the board has one, and lets it follow the character.
    void Initialize(CharacterInfo& character);
    /// Takes the warp effect away.
    void CleanupTeleportVFX();
    void Cleanup() { CleanupTeleportVFX(); }
    /// The warp effect made by Initialize follows the character again, after PauseEffects.
    void StartEffects(CharacterInfo& character);
    /// Keeps the warp effect, but idle, as a flight wants.
    void PauseEffects();
    /// Null unless Initialize made one.
    Ref<TeleportEffectController> TeleportVFX() const { return _teleportVFX; }

private:
    VORN_REFLECTED;

    void OnDestroy() override { CleanupTeleportVFX(); }

    Ref<Animator> _animator;
    EngineEvent<> _laneChangedStarted, _laneChangedFinished, _startGlide, _endGlide, _doubleJump, _jump, _land;
    Ref<TeleportEffectController> _teleportVFXTemplate; ///< May be unset.
    Ref<TeleportEffectController> _teleportVFX;
};

} // namespace VORN::Tarnox
