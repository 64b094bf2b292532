/*
 * Dresses a character for the menus, with either the common animator or the outfit's own poses,
 * and places a model for one screen. Both paths begin with the base step; only the pose path goes
 * on to change the controller and index.
 */
#include "meta/crew/display/OutfitMenuConfig.h"

#include <algorithm>

#include "meta/crew/model/CharacterEyesConfig.h"

namespace VORN::Tarnox {

void TryToApplyOffset(std::span<const MenuModelTransformOffset> offsets, MenuModelPlacement placement,
                      Transform& model) {
    const auto offset = std::ranges::find(offsets, placement, &MenuModelTransformOffset::Placement);
    if (offset != offsets.end())
        model.SetLocal(offset->Position, FromEuler(offset->Rotation),
                       offset->UseScale ? offset->Scale : model.LocalScale());
}

void OutfitMenuConfig::ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const {
    // Passes true for props only when all three conditions hold. In the pose case props wait for
    // the call below, which does not depend on _showPropsForMenuAnimator.
    OutfitBaseConfig::ApplyToCharacter(graphics, false, !useOutfitAnimator && _showPropsForMenuAnimator && spawnProps);
    if (!useOutfitAnimator)
        return;
    if (_customizePoseVisuals)
        graphics.ApplyVisuals(_visualsForPoseAnimator);
    if (spawnProps)
        graphics.AddProps(_props);
    graphics.ApplyAnimatorController(PoseAnimator);
    graphics.SetOutfitIndex(_animatorIndexParameter);
}
VORN_REFLECT(OutfitMenuConfig, OutfitBaseConfig) {
    FIELDS(PoseAnimator, MenuAnimator, _animatorIndexParameter, _customizePoseVisuals, _visualsForPoseAnimator);
    FIELDS(_showPropsForMenuAnimator, _screenOffsets);
}

} // namespace VORN::Tarnox
