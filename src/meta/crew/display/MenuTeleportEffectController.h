#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "meta/crew/display/TeleportEffectHelper.h"
#include <optional>

namespace VORN {

class Animator;
} // namespace VORN

namespace VORN::Tarnox {

class MenuCharacter;
class ModelAttachPointType;

/// The warp of a teleporting board as a menu shows it, on the menu board model. There is no lane change: the
/// board's own wired calls (its rider's animation events) start and end each teleport, and the controller times the
/// rest. The menu board initialises it when it shows its effects and cleans it up when it is disabled; a board shown
/// without a rider has no character, and then only its own parts change.
class MenuTeleportEffectController : public Component {
public:
    virtual void Initialize(Ref<MenuCharacter> menuCharacter) { Character = menuCharacter; }
    /// Back to the plain character and board, at once.
    virtual void Cleanup() {}
    virtual void TeleportStart() = 0;
    virtual void TeleportEnd() = 0;

    TeleportEffectState State() const { return _teleportState; }

    Ref<MenuCharacter> Character;

protected:
    void Start() override;
    void Enter(TeleportEffectState state);
    /// Those of the character, when it has them, and of the board.
    void SetRenderersVisible(bool visible) const;
    Ref<Transform> WarpAttachPoint(const ModelAttachPointType* type) const;

    TeleportEffectState _teleportState = TeleportEffectState::None;
    float _timer = 0; ///< Seconds in the current state.
    RendererList _hoverboardRenderers;

private:
    VORN_REFLECTED;

    bool _lookForHoverboardRenderers = false; ///< The first renderer under each sibling is the board's.
};

} // namespace VORN::Tarnox
