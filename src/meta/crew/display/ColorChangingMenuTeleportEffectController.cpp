/*
 * Adds a colour change to the simple warp teleport by shifting texture offsets. Start gathers the
 * board and effect materials, each TeleportStart moves them on by one band, and Cleanup sets them
 * back to zero.
 */
#include "meta/crew/display/ColorChangingMenuTeleportEffectController.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ModelAttachPoints.h"

namespace VORN::Tarnox {

void ColorChangingMenuTeleportEffectController::Start() {
    SimpleWarpsMenuTeleportEffectController::Start();
    _affectedMaterials = TeleportEffectHelper::OwnMaterials({&_hoverboardRenderers, &_effectRenderers});
}

void ColorChangingMenuTeleportEffectController::TeleportStart() {
    SimpleWarpsMenuTeleportEffectController::TeleportStart();
    // A count below one would make the step below meaningless, and zero would divide by zero.
    if (_affectedMaterials.empty() || _colorCount < 1)
        return;
    // The first material's offset sets the pace for the whole list, which keeps them in step.
    const Vec2 current = _affectedMaterials.front()->MainTextureOffset();
    // With four colours the offset runs 0, 0.25, 0.5, 0.75 and then wraps to 0. With one colour it
    // stays at 0.
    const float next = Repeat(1.0f / static_cast<float>(_colorCount) + (_offsetInXAxis ? current.x : current.y), 1);
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset(_offsetInXAxis ? Vec2(next, 0) : Vec2(0, next));
}

void ColorChangingMenuTeleportEffectController::Cleanup() {
    SimpleWarpsMenuTeleportEffectController::Cleanup();
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset({0, 0});
}
VORN_REFLECT(ColorChangingMenuTeleportEffectController, SimpleWarpsMenuTeleportEffectController) {
    FIELDS(_colorCount, _effectRenderers, _offsetInXAxis);
}

} // namespace VORN::Tarnox
