/*
 * Holds what the menu warps share: finding the board's renderers, switching state, showing or
 * hiding rider and board together, and looking up where a warp goes. Start may fill the renderer
 * list, which SetRenderersVisible later walks. Enter sets the state and restarts the timer, but
 * nothing here advances it, so a derived controller has to count it up.
 */
#include "meta/crew/display/MenuTeleportEffectController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPointType.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

void MenuTeleportEffectController::Start() {
    if (!_lookForHoverboardRenderers)
        return;
    const Transform* parent = GetTransform().Parent();
    if (!parent)
        return;
    // Drops entries set through reflection; the early returns above keep them instead.
    _hoverboardRenderers.clear();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Transform& sibling = parent->GetChild(i);
        // Skipping its own object keeps renderers under the controller, such as effects, out of
        // the board's list.
        if (&sibling == &GetTransform())
            continue;
        if (const auto renderer = sibling.Owner().GetComponentInChildren<Renderer>(true))
            _hoverboardRenderers.push_back(renderer);
    }
}

void MenuTeleportEffectController::Enter(TeleportEffectState state) {
    _teleportState = state;
    _timer = 0;
}

void MenuTeleportEffectController::SetRenderersVisible(bool visible) const {
    if (Character && Character->CharacterGraphics())
        Character->CharacterGraphics()->SetRenderersEnabled(visible);
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
}

// Null when any link from the character to its attach points is missing, as for a board without a
// rider.
Ref<Transform> MenuTeleportEffectController::WarpAttachPoint(const ModelAttachPointType* type) const {
    if (!Character || !Character->CharacterGraphics() || !Character->CharacterGraphics()->AttachPoints())
        return nullptr;
    return Character->CharacterGraphics()->AttachPoints()->GetAttachPoint(type);
}

VORN_REFLECT(MenuTeleportEffectController, Component) {
    FIELDS(_hoverboardRenderers, _lookForHoverboardRenderers);
    METHOD(TeleportStart);
    METHOD(TeleportEnd);
}

} // namespace VORN::Tarnox
