/*
 * Shows the score of the last run while its character runs in, then waits for a tap or the back
 * key. PrepareShow starts the character load and two independent timers: one slows the animation,
 * the other allows the tap. HandleCharacterLoaded starts the run-in once the character is there.
 * HandleTapToContinue ends it all and reports to whichever kind of payload the screen was opened
 * with.
 */
#include "runner/flow/screens/NewHighscoreSlice.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "runner/flow/screens/NewHighScoreStateInfo.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "ui/UIManager.h"
#include "ui/dialogs/StateInfoWithCallbacks.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void NewHighscoreSlice::PrepareShow() {
    Slice::PrepareShow();
    // The back key takes the same path as a tap, so it too does nothing until the hint shows.
    ListenToBackKey([this] { HandleTapToContinue(); });
    const RunSessionData& run = AppManagers::CoreRunner().RunSessionData;
    _tapToContinueText->Owner().SetActive(false);
    _highscoreValueText->SetText(LocalizationExtensions::ToFormattedNumber(run.EndScore()));

    _menuCharacter->Owner().SetActive(false);
    _menuCharacter->EnableFallback = true;
    _menuCharacter->LoadAndShowCharacter(run.CharacterInRun.Character, run.CharacterInRun.Outfit,
                                         OutfitVisualMode::Menu, false,
                                         {this, &NewHighscoreSlice::HandleCharacterLoaded});
    _rotatingTransform->SetLocalEulerAngles(_targetAngle);
    const Ref<Animator> animator = _menuCharacter->CharacterGraphics()->Animator();
    animator->Speed = _animationSpeedStartValue;
    // Starts with the load request, not with the character's arrival. By default the speed falls
    // from 3 to 1 in 2 seconds, the same time as the run-in takes.
    Tween::Value(*this, _animationSpeedStartValue, _animationSpeedEndValue, _animationSpeedTime,
                 [animator](float speed) { animator->Speed = speed; })
        .SetEase(_animationSpeedEase)
        .SetUnscaled();

    _eventLibrary->PlayNewHighScoreEvent->Raise();
    Tween::Delay(*this, _tapToContinueDelay, [this] { ShowTapToContinue(); }).SetUnscaled();
}

void NewHighscoreSlice::PrepareHide() {
    Slice::PrepareHide();
    // The load may still be pending when the screen goes; its handler would start the run-in on a
    // hidden screen.
    _menuCharacter->CleanLoadRequest();
}

void NewHighscoreSlice::HandleCharacterLoaded() {
    _characterTranslationRoot->SetLocalPosition({0, 0, _startZ});
    _localMoveTween = Tween::LocalMove(*_characterTranslationRoot, Vec3(0), _moveTime).SetEase(_moveEase);
    _menuCharacter->TriggerHighScoreAnimation();
}

void NewHighscoreSlice::ShowTapToContinue() {
    _tapToContinueText->Owner().SetActive(true);
    _allowTapToContinue = true;
}

void NewHighscoreSlice::HandleTapToContinue() {
    // Taking the permission back at once lets one tap through: a second one finds it false and
    // cannot navigate back twice.
    if (!std::exchange(_allowTapToContinue, false))
        return;
    // Both payloads are fetched before GoBack leaves this screen, and their callbacks run after
    // it, so that whatever they open follows the closing. A payload of the other type comes back
    // null.
    const auto info = Payload<NewHighScoreStateInfo>();
    const auto callbacks = Payload<StateInfoWithCallbacks>();
    UIManager::Navigation().GoBack();
    // Without this the tween would go on moving the root after it has been set to its end
    // position.
    _localMoveTween.Kill();
    _characterTranslationRoot->SetLocalPosition(Vec3(0));
    if (info)
        info->CloseCallback();
    if (callbacks)
        callbacks->OnClose.Raise();
}

VORN_REFLECT(NewHighscoreSlice, Slice) {
    FIELDS(_highscoreValueText, _tapToContinueText, _tapToContinueDelay, _rotatingTransform, _targetAngle,
           _menuCharacter, _characterTranslationRoot, _startZ, _moveEase, _moveTime, _animationSpeedStartValue,
           _animationSpeedEndValue, _animationSpeedEase, _animationSpeedTime);
    METHOD(HandleTapToContinue);
}

} // namespace VORN::Tarnox
