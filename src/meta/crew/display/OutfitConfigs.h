#pragma once

#include "meta/crew/animation/CharacterAnimatorStateEvents.h"
#include "meta/crew/model/CharacterGraphics.h"

#include <span>

namespace VORN::Tarnox {

/// A spot on a screen in which a model is shown.
enum class MenuModelPlacement {
    None,
    PromotionPopup_ThreeItems,
    ShopGrid,
    FeaturedCityPopup,
    DailyEvent,
    PromotionPopup_WelcomePack,
    ShopWidget_BundleWithHighlight,
    ShopWidget_smallSingleCharacter,
    ShopWidget_smallSingleHoverboard,
    NotEnoughEventCoins,
    RewardContainer,
    CalendarMegaReward,
    SeasonToken_Generic = 30,
    SeasonToken_Shop,
    ChallengeReward,
    ChallengeRewardTiny,
    ChallengeRewardUnique,
};

/// How one model stands in one spot.
struct MenuModelTransformOffset {
    MenuModelPlacement Placement = MenuModelPlacement::None;
    Vec3 Position;
    Vec3 Rotation; ///< Degrees.
    Vec3 Scale{1};
    bool UseScale = false;
};

/// Applies the first offset for that placement, if there is one.
void TryToApplyOffset(std::span<const MenuModelTransformOffset> offsets, MenuModelPlacement placement,
                      Transform& model);

/// Tells authoring tools which offset its object stands for.
class MenuModelOffsetSync final : public Component {
public:
    void LinkToOffsetObject(const MenuModelTransformOffset& offsetObject, Object* containerObject) {
        _offsetObject = offsetObject;
        _containerObject = containerObject;
    }

private:
    VORN_REFLECTED;

    bool _sync = false;
    MenuModelTransformOffset _offsetObject;
    Ref<Object> _containerObject;
};

/// One outfit of one character, for one mode.
class OutfitBaseConfig : public DataAsset {
public:
    /// "brisk_default_Run". An empty outfit is the default one.
    static std::string IdToOutfitConfig(std::string_view id, std::string_view outfitId, OutfitVisualMode visualMode);
    /// The silhouette.
    static std::string FallbackId(OutfitVisualMode visualMode) {
        return IdToOutfitConfig("silhouette", "", visualMode);
    }

    virtual void ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const;

private:
    VORN_REFLECTED;

    CharacterOutfitVisuals _visuals;
    Ref<CharacterEyesConfig> _eyeConfig;

protected:
    Ref<SceneObject> _props;
};

/// Each field that is empty leaves the runner's own.
class OutfitRunConfig final : public OutfitBaseConfig {
public:
    Shared<AnimatorController> RunAnimator;
    std::vector<CharacterAnimatorStateEvents> RunAnimatorStateEvents;
    Ref<ModelAttachPointType> SprayCanAttachPoint;
    Ref<SceneObject> SprayCanTemplate;
};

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

    int _animatorIndexParameter = 0;
    bool _customizePoseVisuals = false;
    CharacterOutfitVisuals _visualsForPoseAnimator;
    bool _showPropsForMenuAnimator = false;
    std::vector<MenuModelTransformOffset> _screenOffsets;
};

/// For the crew screens, where the character cycles its idles.
class OutfitIdleConfig final : public OutfitBaseConfig {
public:
    void ApplyToCharacter(CharacterGraphics& graphics, bool useOutfitAnimator, bool spawnProps) const override;

    Shared<AnimatorController> IdleAnimator;

private:
    VORN_REFLECTED;

    int _animatorIndexParameter = 0;
};

struct CharacterOutfit {
    void ApplyToCharacter(CharacterGraphics& graphics, OutfitVisualMode visualMode, bool usePoseAnimator,
                          bool spawnProps) const;

    std::string OutfitId;
    Ref<OutfitBaseConfig> Run;
    Ref<OutfitIdleConfig> Idle;
    Ref<OutfitMenuConfig> Menu;
};

/// All of a character's outfits, for previewing tools. The game loads each configuration by its id instead.
class CharacterConfig final : public DataAsset {
public:
    std::string CharacterId;
    std::vector<CharacterOutfit> Outfits;
};

} // namespace VORN::Tarnox
