#pragma once

#include "meta/crew/display/BaseCharacterDisplay.h"
#include "meta/crew/display/MenuModelTransformOffset.h"
#include "meta/crew/display/OutfitMenuConfig.h"

namespace VORN {
class ParticleSystem;
} // namespace VORN

namespace VORN::Tarnox {

class AnimatorStateConstraints;
class CharacterBoardPropsController;
class CharacterShadowEffectsController;
class MenuBoardController;
class MenuHoverboardController;

/// A character in a menu, perhaps on a board. The template is `menu_character`.
class MenuCharacter final : public BaseCharacterDisplay {
public:
    enum class PoseType { None, Scroll, Event, EventBreath };
    using Constraints = Shared<AnimatorStateConstraints>;

    Ref<Tarnox::CharacterGraphics> CharacterGraphics() const { return _characterGraphics; }
    Ref<CharacterBoardPropsController> PropsController() const { return _propsController; }
    Ref<CharacterShadowEffectsController> EffectsController() const { return _effectController; }

    // Outfits. `success` is called once the first is shown.
    /// Hides the model meanwhile. An empty outfit is the character's default one.
    void LoadAndShowCharacter(const std::string& characterId, const std::string& outfitId, OutfitVisualMode purpose,
                              bool useOutfitAnimator, Delegate<> success = {}, Delegate<> error = {});
    /// Both keep the modes, and the old outfit on screen.
    void LoadCharacterOutfit(const std::string& characterId, const std::string& outfitId, Delegate<> success = {},
                             Delegate<> error = {});
    void LoadCharacterOutfits(const std::string& characterId, std::span<const std::string> outfitIds,
                              Delegate<> success = {}, Delegate<> error = {});
    /// False, changing nothing, unless the last load brought it.
    bool ShowLoadedOutfit(std::string_view outfitId, bool useOutfitAnimator);
    void ShowLoadedOutfit(const OutfitBaseConfig& outfit);
    void ShowCustomAnimator(const Shared<AnimatorController>& controller) {
        _characterGraphics->ApplyAnimatorController(controller);
    }
    /// Binds props, effects and events to the model as it is now.
    void Initialize();
    void CleanLoadRequest();

    void SetVisible(bool visible);
    void ShowShadow();
    void SetStarParticlesActive(bool status);
    void SetUseUnlockOutfitIdles(bool useUnlockIdles) { _useUnlockIdles = useUnlockIdles; }
    /// For the next `Initialize`.
    void AssignEyeFocusPoint(Transform* eyeFocusPoint) { _eyeFocusPoint = eyeFocusPoint; }

    void SetAnimatorTrigger(AnimatorName trigger) { _characterGraphics->Animator()->SetTrigger(trigger); }
    void TriggerUnlockOutfitIdles();
    void TriggerTopRunCelebration();
    void TriggerHighScoreAnimation();

    // Boards.
    void LoadHoverboard(std::string_view boardId, std::span<const std::string> upgrades, Delegate<> success,
                        Delegate<> failed = {});
    void ShowHoverboardWithUpgrades(std::span<const std::string> upgrades);
    void LoadAndShowHoverboard(std::string_view boardId, std::span<const std::string> upgrades,
                               Delegate<> callback = {});
    /// Null until one is shown.
    Ref<MenuBoardController> BoardController() const;
    void PrepareForHoverboardPreview();
    void PlayHoverboardPreviewAnimation();
    void PlayHoverboardPreviewAnimation(std::string_view upgradeForAnimation);
    /// Unless forced, an intro of a single clip that is playing already is not restarted.
    void PlayHoverboardPreviewAnimation(const Constraints& intro, const Constraints& idle, bool forceTrigger);
    void PlayHoverboardUnlockAnimation();
    void PlayHoverboardUnlockAnimation(const Constraints& unlock, const Constraints& idle);
    void ApplyHoverboardAnimationConstraints(const Constraints& constraints);
    bool IsPlayingIntroAnimation(std::string_view clipName) const;
    void OnEventTriggered(Ref<CharacterAnimationEventType> eventType);

    MenuModelPlacement ScreenPlacement = MenuModelPlacement::None;
    Event<> OnInitializeComplete;
    Event<> OnCharacterLoaded; ///< Only for the character that it loads by itself.

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Start() override;
    void OnAssetsLoaded(std::span<const Ref<OutfitBaseConfig>> outfits) override;
    void OnAssetsFailed() override;
    void ShowStanding(const OutfitBaseConfig& outfit);
    void ShowIdle(const OutfitBaseConfig& outfit);
    void Place(const OutfitMenuConfig* outfit);
    int HoverboardLayer() const;
    Routine TriggerUnlockAtEndOfFrame();

    Ref<ParticleSystem> _starParticles;
    Ref<Tarnox::CharacterGraphics> _characterGraphics;
    Ref<CharacterBoardPropsController> _propsController;
    Ref<CharacterShadowEffectsController> _effectController;
    Ref<Transform> _eyeFocusPoint;
    bool _initializeOnStart = false; ///< Loads `_characterBundle` by itself.
    std::string _characterBundle;
    std::string _outfitId = "default";
    Shared<AnimatorController> _customController; ///< Replaces every outfit's.
    PoseType _defaultPose = PoseType::None;
    bool _useUnlockIdles = false;

    std::vector<Ref<MenuHoverboardController>> _menuHoverboardControllers;
    std::optional<std::pair<Vec3, Quat>> _defaultPlacement; ///< Before the first offset.
    bool _usePoseAnimatorOnLoad = false;
    Delegate<> _successCallbackOnLoad;
    Delegate<> _errorCallbackOnLoad;
};

} // namespace VORN::Tarnox
