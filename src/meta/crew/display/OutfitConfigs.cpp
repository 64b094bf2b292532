/*
 * Dresses a character for a mode and places models on menu screens. CharacterOutfit picks the
 * configuration for the mode and hands both flags on. The menu and idle configurations add an
 * animator controller and outfit index around the base step, which sets visuals, eyes and props.
 * TryToApplyOffset stands apart from this and touches only a model's transform.
 */
#include "meta/crew/display/OutfitConfigs.h"

#include "meta/crew/model/CharacterEyesConfig.h"
#include "records/crew/ItemIdentifiers.h"

#include <algorithm>

namespace VORN::Tarnox {

// The offset replaces the local position and rotation, so applying it twice gives the same result
// as once. With UseScale off, a model at scale 2 stays at 2, even though the entry's Scale
// defaults to 1. Without a matching entry the model is left alone.
void TryToApplyOffset(std::span<const MenuModelTransformOffset> offsets, MenuModelPlacement placement,
                      Transform& model) {
    const auto offset = std::ranges::find(offsets, placement, &MenuModelTransformOffset::Placement);
    if (offset != offsets.end())
        model.SetLocal(offset->Position, FromEuler(offset->Rotation),
                       offset->UseScale ? offset->Scale : model.LocalScale());
}

std::string OutfitBaseConfig::IdToOutfitConfig(std::string_view id, std::string_view outfitId,
                                               OutfitVisualMode visualMode) {
    return fmt::format("{}_{}_{}", id, outfitId.empty() ? DefaultSkinId : outfitId, EnumName(visualMode));
}

void OutfitBaseConfig::ApplyToCharacter(CharacterGraphics& graphics, bool, bool spawnProps) const {
    graphics.ApplyVisuals(_visuals);
    graphics.ConfigureEyes(_eyeConfig);
    if (spawnProps)
        graphics.AddProps(_props);
}

// useOutfitAnimator chooses between the common menu animator and the outfit's own poses.
void OutfitMenuConfig::ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const {
    // Props are added here only for the common menu animator. With both flags true the base gets
    // false and the pose path below adds them, so one call never adds them twice.
    OutfitBaseConfig::ApplyToCharacter(graphics, false, !useOutfitAnimator && _showPropsForMenuAnimator && spawnProps);
    // On the common path the animator controller is left as it is; MenuAnimator is not applied
    // here.
    if (!useOutfitAnimator)
        return;
    // Comes after the base visuals, so the pose visuals are applied over them.
    if (_customizePoseVisuals)
        graphics.ApplyVisuals(_visualsForPoseAnimator);
    if (spawnProps)
        graphics.AddProps(_props);
    graphics.ApplyAnimatorController(PoseAnimator);
    graphics.SetOutfitIndex(_animatorIndexParameter);
}

// Applies the idle controller and index whatever useOutfitAnimator says.
void OutfitIdleConfig::ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const {
    graphics.ApplyAnimatorController(IdleAnimator);
    graphics.SetOutfitIndex(_animatorIndexParameter);
    OutfitBaseConfig::ApplyToCharacter(graphics, useOutfitAnimator, spawnProps);
}

void CharacterOutfit::ApplyToCharacter(CharacterGraphics& graphics, OutfitVisualMode visualMode, bool usePoseAnimator,
                                       bool spawnProps) const {
    // The configuration for the requested mode must be set; the other two are not touched.
    switch (visualMode) {
    // OutfitRunConfig has no override, so this runs the base step: usePoseAnimator has no effect
    // and RunAnimator is not applied here.
    case OutfitVisualMode::Run: return Run->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    case OutfitVisualMode::Menu: return Menu->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    case OutfitVisualMode::Idle: return Idle->ApplyToCharacter(graphics, usePoseAnimator, spawnProps);
    }
}

VORN_ENUM(MenuModelPlacement, None, PromotionPopup_ThreeItems, ShopGrid, FeaturedCityPopup, DailyEvent,
          PromotionPopup_WelcomePack, ShopWidget_BundleWithHighlight, ShopWidget_smallSingleCharacter,
          ShopWidget_smallSingleHoverboard, NotEnoughEventCoins, RewardContainer, CalendarMegaReward,
          SeasonToken_Generic, SeasonToken_Shop, ChallengeReward, ChallengeRewardTiny, ChallengeRewardUnique);

VORN_REFLECT(MenuModelTransformOffset) {
    FIELDS(Placement, Position, Rotation, Scale, UseScale);
}
VORN_REFLECT(MenuModelOffsetSync, Component) {
    FIELDS(_sync, _offsetObject, _containerObject);
}
VORN_REFLECT(OutfitBaseConfig, DataAsset) {
    FIELDS(_visuals, _eyeConfig, _props);
}
VORN_REFLECT(OutfitRunConfig, OutfitBaseConfig) {
    FIELDS(RunAnimator, RunAnimatorStateEvents, SprayCanAttachPoint, SprayCanTemplate);
}
VORN_REFLECT(OutfitMenuConfig, OutfitBaseConfig) {
    FIELDS(PoseAnimator, MenuAnimator, _animatorIndexParameter, _customizePoseVisuals, _visualsForPoseAnimator);
    FIELDS(_showPropsForMenuAnimator, _screenOffsets);
}
VORN_REFLECT(OutfitIdleConfig, OutfitBaseConfig) {
    FIELDS(IdleAnimator, _animatorIndexParameter);
}
VORN_REFLECT(CharacterOutfit) {
    FIELDS(OutfitId, Run, Idle, Menu);
}
VORN_REFLECT(CharacterConfig, DataAsset) {
    FIELDS(CharacterId, Outfits);
}

} // namespace VORN::Tarnox
