/*
 * Shifts the textures of the board and the effect to another colour band when a lane change
 * starts, on top of the animated teleport. Initialize gathers the materials after the base has
 * found the board's renderers. Each start then draws a band at random, and NextBandOffset replaces
 * the draw if it is the band on show.
 */
#include "runner/powers/boards/ColorChangingTeleportEffectController.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "foundation/random/EngineRandomGen.h"
#include "foundation/random/VornRandom.h"
#include "runner/character/CharacterInfo.h"

namespace VORN::Tarnox {

float ColorChangingTeleportEffectController::NextBandOffset(int colorCount, float current, int draw) {
    const float band = 1.0f / static_cast<float>(colorCount);
    const float offset = band * static_cast<float>(draw);
    // With 4 bands, a draw of 2 gives 0.5, which is returned unless 0.5 is the current offset.
    if (!Approximately(offset, current))
        return offset;
    // Wrapping by 1 - band skips the first band, but with two bands it lands on the one shown: then take the next.
    const float skipped = Repeat(band + offset, 1 - band);
    // With 2 bands at offset 0 and a draw of 0, the first wrap gives Repeat(0.5, 0.5) = 0, the
    // band on show, so the second gives Repeat(0.5, 1) = 0.5.
    return Approximately(skipped, current) ? Repeat(band + offset, 1) : skipped;
}

void ColorChangingTeleportEffectController::Initialize(CharacterInfo& character) {
    AnimatedTeleportEffectController::Initialize(character);
    _affectedMaterials = TeleportEffectHelper::OwnMaterials({&_hoverboardRenderers, &_effectRenderers});
}

void ColorChangingTeleportEffectController::OnLaneChangingStarted(int direction) {
    AnimatedTeleportEffectController::OnLaneChangingStarted(direction);
    if (_affectedMaterials.empty() || _colorCount < 2)
        return;
    // The first material speaks for all, as the loop below sets them all alike.
    const Vec2 current = _affectedMaterials.front()->MainTextureOffset();
    const float next = NextBandOffset(_colorCount, _offsetInXAxis ? current.x : current.y,
                                      EngineRandomGen::DefaultRandom().Range(0, _colorCount));
    for (const Shared<Material>& material : _affectedMaterials)
        material->SetMainTextureOffset(_offsetInXAxis ? Vec2(next, 0) : Vec2(0, next));
}

VORN_REFLECT(ColorChangingTeleportEffectController, AnimatedTeleportEffectController) {
    FIELDS(_colorCount, _effectRenderers, _offsetInXAxis);
}

} // namespace VORN::Tarnox
