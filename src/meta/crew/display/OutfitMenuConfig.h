/*
 * Declares the menu form of an outfit, which adds two things to the base: a choice of animator
 * with matching visuals and props, and a list of per-screen offsets. The two are applied by
 * separate calls, so dressing a character does not move its model.
 */
#pragma once

#include <span>

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/display/MenuModelTransformOffset.h"
#include "meta/crew/display/OutfitBaseConfig.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/CharacterOutfitVisuals.h"

namespace VORN::Tarnox {

/// Applies the first offset for that placement, if there is one.
void TryToApplyOffset(std::span<const MenuModelTransformOffset> offsets, MenuModelPlacement placement,
                      Transform& model);

class OutfitMenuConfig final : public OutfitBaseConfig {
public:
    void ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;
    void ApplyModelOffsetForScreen(MenuModelPlacement screenPlacement, Transform& modelRoot) const {
        TryToApplyOffset(_screenOffsets, screenPlacement, modelRoot);
    }

    Shared<AnimatorController> PoseAnimator; ///< The outfit's own poses.
    Shared<AnimatorController> MenuAnimator; ///< Replaces the common menu controller.

private:
    VORN_REFLECTED;

    // Sent to the graphics only together with PoseAnimator.
    int _animatorIndexParameter = 0;
    bool _customizePoseVisuals = false;
    // Ignored unless _customizePoseVisuals is set.
    CharacterOutfitVisuals _visualsForPoseAnimator;
    bool _showPropsForMenuAnimator = false;
    // Order matters if a placement occurs twice, since the search stops at the first match.
    std::vector<MenuModelTransformOffset> _screenOffsets;
};

} // namespace VORN::Tarnox
