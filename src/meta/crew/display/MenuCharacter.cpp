/*
 * Shows a character in a menu, dresses it in loaded outfits and plays the animations of the board
 * it rides. A load stores its callbacks, and the arriving outfit goes through ShowLoadedOutfit,
 * which picks ShowStanding, ShowIdle or a plain application by _purpose. The first two call
 * Initialize, which binds props, shadow and eyes to the model as it is then. Board calls pass
 * through _propsController; for a preview or an unlock, the constraints are set on the animator
 * first and the trigger follows. Animation events of the model travel back to the board's
 * controllers through OnEventTriggered.
 */
#include "meta/crew/display/MenuCharacter.h"

#include "engine/render/effects/ParticleSystem.h"
#include "foundation/reporting/TarnoxException.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/animation/CharacterAnimatorConstants.h"
#include "meta/crew/display/CharacterBoardProps.h"
#include "meta/crew/display/CharacterShadowEffects.h"
#include "meta/crew/display/MenuBoardController.h"
#include "meta/crew/display/MenuHoverboardController.h"
#include "records/AppManagers.h"

#include <algorithm>

namespace VORN::Tarnox {

using namespace CharacterAnimatorConstants;

namespace {

// None and EventBreath share the default branch, so a character without a chosen pose gets
// ParamTrigger_EventBreath.
AnimatorName PoseTrigger(MenuCharacter::PoseType pose) {
    switch (pose) {
    case MenuCharacter::PoseType::Scroll: return ParamTrigger_ScrollPose;
    case MenuCharacter::PoseType::Event: return ParamTrigger_EventScreenPose;
    default: return ParamTrigger_EventBreath;
    }
}

} // namespace

void MenuCharacter::OnCreate() {
    _characterGraphics->OnAnimationEventTriggered.Add(this, &MenuCharacter::OnEventTriggered);
}

void MenuCharacter::Start() {
    if (_initializeOnStart && !_characterBundle.empty())
        LoadAndShowCharacter(_characterBundle, _outfitId, _purpose, true,
                             [listeners = OnCharacterLoaded] { listeners.Raise(); });
}

void MenuCharacter::LoadAndShowCharacter(const std::string& characterId, const std::string& outfitId,
                                         OutfitVisualMode purpose, bool useOutfitAnimator, Delegate<> success,
                                         Delegate<> error) {
    // Kept for later, since ShowStanding reads it only when the outfit has arrived.
    _usePoseAnimatorOnLoad = useOutfitAnimator;
    _characterGraphics->SetRenderersEnabled(false);
    SetLoadingPurpose(purpose);
    LoadCharacterOutfit(characterId,
                        outfitId.empty() ? AppManagers::Characters().GetDefaultOutfit(characterId) : outfitId,
                        std::move(success), std::move(error));
}

void MenuCharacter::LoadCharacterOutfit(const std::string& characterId, const std::string& outfitId, Delegate<> success,
                                        Delegate<> error) {
    LoadCharacterOutfits(characterId, std::span(&outfitId, 1), std::move(success), std::move(error));
}

void MenuCharacter::LoadCharacterOutfits(const std::string& characterId, std::span<const std::string> outfitIds,
                                         Delegate<> success, Delegate<> error) {
    // One pair of callbacks is kept, so a further load replaces the pair of the load before it.
    // They are stored ahead of Load so that they are in place whenever it answers.
    _successCallbackOnLoad = std::move(success);
    _errorCallbackOnLoad = std::move(error);
    Load(characterId, outfitIds);
}

// The callbacks are called as copies, since they may start another load.
void MenuCharacter::OnAssetsLoaded(std::span<const Ref<OutfitBaseConfig>> outfits) {
    // Only the first outfit is shown; the others wait for ShowLoadedOutfit with their id. The
    // callback comes second, so it can work on the dressed model.
    ShowLoadedOutfit(*outfits.front());
    Delegate<>{_successCallbackOnLoad}();
}

void MenuCharacter::OnAssetsFailed() {
    Delegate<>{_errorCallbackOnLoad}();
}

bool MenuCharacter::ShowLoadedOutfit(std::string_view outfitId, bool useOutfitAnimator) {
    // The lookup precedes the change of the flag, so a missing outfit leaves the state as it was.
    const Ref<OutfitBaseConfig> outfit = GetLoadedOutfit(outfitId);
    if (!outfit)
        return false;
    _usePoseAnimatorOnLoad = useOutfitAnimator;
    ShowLoadedOutfit(*outfit);
    return true;
}

void MenuCharacter::ShowLoadedOutfit(const OutfitBaseConfig& outfit) {
    Owner().SetActive(true);
    _characterGraphics->SetRenderersEnabled(true);
    if (_purpose == OutfitVisualMode::Menu)
        ShowStanding(outfit);
    else if (_purpose == OutfitVisualMode::Idle)
        ShowIdle(outfit);
    else
        outfit.ApplyToCharacter(*_characterGraphics, true, true);

    // Comes after the outfit, whose own animator would otherwise replace this one. In the Menu and
    // Idle modes this is a second Initialize, so OnInitializeComplete is raised twice; in other
    // modes it is the only one.
    if (_customController) {
        ShowCustomAnimator(_customController);
        Initialize();
    }
}

// With the pose animator, a trigger picks the pose; otherwise the outfit's MenuAnimator is used.
// An outfit that is not an OutfitMenuConfig leaves menuOutfit null, which means a null animator
// here and no offset in Place.
void MenuCharacter::ShowStanding(const OutfitBaseConfig& outfit) {
    const auto* menuOutfit = dynamic_cast<const OutfitMenuConfig*>(&outfit);
    outfit.ApplyToCharacter(*_characterGraphics, _usePoseAnimatorOnLoad, true);
    if (_usePoseAnimatorOnLoad)
        SetAnimatorTrigger(PoseTrigger(_defaultPose));
    else
        _characterGraphics->UseMenuAnimations(menuOutfit ? menuOutfit->MenuAnimator : nullptr);
    if (ScreenPlacement != MenuModelPlacement::None)
        Place(menuOutfit);
    Initialize();
}

void MenuCharacter::Place(const OutfitMenuConfig* outfit) {
    Transform& transform = GetTransform();
    // Stored once, before the first offset is applied. Each call goes back to it, so that an
    // outfit's offset does not start from where the last one left the model. The scale is not
    // stored and keeps its current value.
    if (!_defaultPlacement)
        _defaultPlacement = {transform.LocalPosition(), transform.LocalRotation()};
    transform.SetLocal(_defaultPlacement->first, _defaultPlacement->second, transform.LocalScale());
    if (outfit)
        outfit->ApplyModelOffsetForScreen(ScreenPlacement, transform);
}

void MenuCharacter::ShowIdle(const OutfitBaseConfig& outfit) {
    // Both values must be read before ApplyToCharacter changes them. The shared pointer also keeps
    // the old controller alive, so an equal pointer afterwards means the very same one.
    const Shared<AnimatorController> controller = _characterGraphics->Animator()->Controller();
    const int outfitIndex = _characterGraphics->OutfitIndex();
    outfit.ApplyToCharacter(*_characterGraphics, true, true);
    // The trigger is for a change within one controller: going from index 0 to 2 with the same
    // controller sets it, while the same index or a new controller does not.
    if (_characterGraphics->Animator()->Controller() == controller && _characterGraphics->OutfitIndex() != outfitIndex)
        SetAnimatorTrigger(ParamTrigger_OutfitChanged);
    Initialize();
    if (_useUnlockIdles)
        TriggerUnlockOutfitIdles();
}

// The attach points go to the effects before ShowShadow uses them, and the event comes last, so
// its listeners find everything bound. Absent props, effects or eye target are skipped.
void MenuCharacter::Initialize() {
    _characterGraphics->InitializeAnimator();
    if (_propsController)
        _propsController->CharacterAttachPoints = _characterGraphics->AttachPoints();
    if (_effectController) {
        _effectController->CharacterAttachPoints = _characterGraphics->AttachPoints();
        ShowShadow();
    }
    if (_eyeFocusPoint)
        _characterGraphics->AssignEyeFocusPoint(_eyeFocusPoint);
    OnInitializeComplete.Raise();
}

void MenuCharacter::CleanLoadRequest() {
    if (_propsController)
        _propsController->CleanLoadRequest();
    Clean();
}

// Switching the model's object does not go through the effects, so their shadow is shown and
// hidden here as well.
void MenuCharacter::SetVisible(bool visible) {
    _characterGraphics->Owner().SetActive(visible);
    if (!_effectController)
        return;
    if (visible)
        ShowShadow();
    else
        _effectController->HideShadow();
}

// Needs _effectController; the callers here check it first. The shadow takes the layer of the
// model's renderers, so that cameras which pick by layer treat both alike.
void MenuCharacter::ShowShadow() {
    _effectController->ShowShadow().Owner().SetLayerRecursively(_characterGraphics->RendererLayer());
}

void MenuCharacter::SetStarParticlesActive(bool status) {
    if (status)
        _starParticles->Play();
    else
        _starParticles->Stop();
}

void MenuCharacter::TriggerUnlockOutfitIdles() {
    SetAnimatorTrigger(ParamTrigger_UnlockOutfit);
}

void MenuCharacter::TriggerTopRunCelebration() {
    SetAnimatorTrigger(ParamTrigger_CelebrationAnimation);
}

void MenuCharacter::TriggerHighScoreAnimation() {
    SetAnimatorTrigger(ParamTrigger_HighscoreRunMain);
}

void MenuCharacter::LoadHoverboard(std::string_view boardId, std::span<const std::string> upgrades, Delegate<> success,
                                   Delegate<> failed) {
    _propsController->LoadHoverboard(boardId, BoardPurpose::Menu, upgrades, std::move(success), std::move(failed));
}

void MenuCharacter::ShowHoverboardWithUpgrades(std::span<const std::string> upgrades) {
    _propsController->SpawnBoardWithUpgrades(upgrades);
    // OnEventTriggered forwards to this list, so it is collected anew from the board just spawned.
    if (const auto board = _propsController->BoardController())
        _menuHoverboardControllers = board->GetComponentsInChildren<MenuHoverboardController>();
}

void MenuCharacter::LoadAndShowHoverboard(std::string_view boardId, std::span<const std::string> upgrades,
                                          Delegate<> callback) {
    _propsController->LoadAndSpawnHoverboard(boardId, BoardPurpose::Menu, upgrades, std::move(callback));
}

Ref<MenuBoardController> MenuCharacter::BoardController() const {
    const auto board = _propsController->BoardController();
    // Null stands only for no board; one of another kind throws instead of passing for none.
    if (board && !board.As<MenuBoardController>())
        throw TarnoxException(fmt::format("The board \"{}\" is not made for menus", board->Name()));
    return board.As<MenuBoardController>();
}

int MenuCharacter::HoverboardLayer() const {
    return _characterGraphics->Animator()->GetLayerIndex(Layer_Hoverboard);
}

void MenuCharacter::PrepareForHoverboardPreview() {
    _characterGraphics->InitializeAnimator();
    // Comes after InitializeAnimator, so nothing done there can undo the weight.
    _characterGraphics->Animator()->SetLayerWeight(HoverboardLayer(), 1);
}

// The set goes to the first selector whose State equals its own, and to none if no state matches.
// A null or empty set leaves the selectors as they are.
void MenuCharacter::ApplyHoverboardAnimationConstraints(const Constraints& constraints) {
    if (!constraints || constraints->Constraints().empty())
        return;
    const auto selectors = _characterGraphics->Animator()->GetBehaviours<ConstrainedAnimationSelector>();
    const auto selector = std::ranges::find(selectors, constraints->State(), &ConstrainedAnimationSelector::State);
    if (selector != selectors.end())
        (*selector)->UpdateAnimationConstraints(constraints.get());
}

void MenuCharacter::PlayHoverboardPreviewAnimation() {
    PlayHoverboardPreviewAnimation(BoardController()->GetMenuIntroAnimation(),
                                   BoardController()->GetMenuIdleAnimation(), false);
}

void MenuCharacter::PlayHoverboardPreviewAnimation(std::string_view upgradeForAnimation) {
    PlayHoverboardPreviewAnimation(BoardController()->GetMenuIntroAnimation(upgradeForAnimation),
                                   BoardController()->GetMenuIdleAnimation(), false);
}

void MenuCharacter::PlayHoverboardPreviewAnimation(const Constraints& intro, const Constraints& idle,
                                                   bool forceTrigger) {
    // Both sets must be in place before the trigger, so that the states it starts find the new
    // constraints.
    ApplyHoverboardAnimationConstraints(idle);
    ApplyHoverboardAnimationConstraints(intro);
    const auto clips = intro ? intro->Constraints() : std::vector<AnimationConstraint>();
    // A null intro counts as no clips. Sets of zero or three clips always trigger; a set of one
    // triggers only if that clip is not playing yet or the caller forces it.
    if (forceTrigger || clips.size() != 1 || !IsPlayingIntroAnimation(clips.front().Clip))
        SetAnimatorTrigger(ParamTrigger_PlayHoverboardPreview);
}

bool MenuCharacter::IsPlayingIntroAnimation(std::string_view clipName) const {
    std::vector<AnimatorClipInfo> playing;
    _characterGraphics->Animator()->GetCurrentClips(HoverboardLayer(), playing);
    // A clip at weight 0 has no share in the blend and does not count as playing; one fading in at
    // 0.2 does.
    return std::ranges::any_of(
        playing, [&](const AnimatorClipInfo& info) { return info.Weight > 0 && info.Clip->Name() == clipName; });
}

void MenuCharacter::PlayHoverboardUnlockAnimation() {
    PlayHoverboardUnlockAnimation(BoardController()->GetMenuUnlockAnimation(),
                                  BoardController()->GetMenuIdleAnimation());
}

void MenuCharacter::PlayHoverboardUnlockAnimation(const Constraints& unlock, const Constraints& idle) {
    // The constraints change at once, while the trigger waits in a routine for the end of the
    // frame.
    ApplyHoverboardAnimationConstraints(idle);
    ApplyHoverboardAnimationConstraints(unlock);
    StartRoutine(TriggerUnlockAtEndOfFrame());
}

Routine MenuCharacter::TriggerUnlockAtEndOfFrame() {
    co_await EndOfFrame{};
    SetAnimatorTrigger(ParamTrigger_PlayHoverboardUnlock);
}

void MenuCharacter::OnEventTriggered(Ref<CharacterAnimationEventType> eventType) {
    for (MenuHoverboardController* board : _menuHoverboardControllers) {
        // Null entries are skipped, since the list is refreshed only by ShowHoverboardWithUpgrades
        // and can outlast its boards.
        if (board)
            board->OnEventTriggered(eventType);
    }
}

VORN_ENUM(MenuCharacter::PoseType, None, Scroll, Event, EventBreath);

VORN_REFLECT(MenuCharacter, BaseCharacterDisplay) {
    FIELDS(_starParticles, _characterGraphics, _propsController, _effectController, _eyeFocusPoint, ScreenPlacement);
    FIELDS(_initializeOnStart, _characterBundle, _outfitId, _customController, _defaultPose, _useUnlockIdles);
    METHODS(TriggerUnlockOutfitIdles, TriggerTopRunCelebration, TriggerHighScoreAnimation, SetStarParticlesActive);
}

} // namespace VORN::Tarnox
