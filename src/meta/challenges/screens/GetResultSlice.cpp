/*
 * Presents a top run result in steps that the player taps through. PrepareShow fills texts, medal,
 * flag and character and leaves an overlay on top; DismissOverlay starts the celebration, which
 * moves on by itself after a wait or earlier through SpeedUp. Both ways meet in SetupNextStep,
 * which swaps the character for the result, and Close then shows pending rewards before going
 * back. _currentTime is shared by these steps: it holds the start of the current one, and the tap
 * delays are measured from it.
 */
#include "meta/challenges/screens/GetResultSlice.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/challenges/GetResultStateInfo.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/screens/TopRunBracketConfig.h"
#include "meta/challenges/screens/TopRunBracketVisuals.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/rewards/RewardViewSystem.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"

namespace VORN::Tarnox {
namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Gives null when there is no system provider, so callers have to check the result.
RewardViewSystem* RewardViews() {
    const auto systems = SystemProvider::Instance();
    return systems ? systems->GetSystem<RewardViewSystem>().Get() : nullptr;
}

} // namespace

void GetResultSlice::PrepareShow() {
    Slice::PrepareShow();
    const auto info = Payload<GetResultStateInfo>();
    if (!info) {
        EngineLog::Warning("No State Info given to GetResultSlice. Closing immediately");
        // The way back is queued here, unlike in Close, because the slice is still in the middle
        // of being prepared.
        UIManager::Navigation().QueueGoBackNavigation();
        return;
    }
    const TopRunResult& result = info->Result;
    _pendingRewards = result.Rewards;
    // These flags belong to one showing; left over from an earlier one, they would block Close or
    // the automatic step.
    _closing = false;
    _spedUp = false;
    LocalizationManager& texts = AppManagers::Localization();
    if (_score)
        _score->SetText(texts.FormatNumber(result.Score));
    if (_weekNumber)
        _weekNumber->SetText(texts.FormatString(WeekKey, result.Week));
    // The bracket name appears only if the result brings rewards; otherwise the text for no
    // rewards is used, whatever the bracket.
    if (_rankingText)
        _rankingText->SetText(texts.GetString(!result.Rewards.empty() ? TopRunManager::GetBracketName(result.BracketId)
                                                                      : std::string(NoRewardsKey)));

    // A medal from an earlier showing is removed first, so two never hang under the same root.
    if (_medal)
        Destroy(_medal.Get());
    _medal = nullptr;
    const TopRunBracketConfig* config =
        _bracketVisuals ? _bracketVisuals->FindBracketConfig(result.BracketId) : nullptr;
    // Needs a config for the bracket, a model in it and a root to hang it on. SetupNextStep later
    // uses this flag to choose between the medal and the encouragement.
    _showMedal = config && config->MedalModelTemplate && _medalRoot;
    if (_showMedal) {
        _medal = Instantiate(config->MedalModelTemplate.Get(), _medalRoot.Get());
        _medal->SetLayerRecursively(_medalRoot->Owner().Layer());
        // Scale 0 keeps the medal out of sight until BringMedalToFront grows it.
        _medal->GetTransform().SetLocalScale(Vec3(0));
    }

    if (_countryText)
        _countryText->SetText(LocalizationHelper::GetCountryName(result.CountryID));
    if (_countryFlagImageLoader)
        _countryFlagImageLoader->Request(TopRunManager::FlagSpriteId(result.CountryID), nullptr);

    if (_character) {
        const CharacterOutfitIdentifier selected = CharactersManager::SelectedCharacter();
        _character->EnableFallback = true;
        _character->LoadAndShowCharacter(selected.Character, selected.Outfit, OutfitVisualMode::Menu, false);
        _character->Owner().SetActive(true);
    }
    // Puts every group back to the first step, since an earlier showing may have left the later
    // ones visible.
    SetActive(_textGroup, false);
    SetActive(_objectFlairsGroup, false);
    SetActive(_overlay, true);
    SetActive(_tapToHighFiveText, true);
    SetActive(_firstStepSpeedUpButton, false);
    SetActive(_tapToCloseOverlay, false);
    if (_stars)
        _stars->Stop();
}

void GetResultSlice::DismissOverlay() {
    SetActive(_overlay, false);
    SetActive(_tapToHighFiveText, false);
    StartRoutine(Celebrate());
    SetActive(_firstStepSpeedUpButton, true);
    // From here the speed-up delay is counted.
    _currentTime = Time::RealTime();
}

Routine GetResultSlice::Celebrate() {
    if (_stars)
        _stars->Play();
    if (_character) {
        _character->Initialize();
        _character->TriggerTopRunCelebration();
    }
    co_await WaitRealSeconds{ApproximateAnimationTime};
    // After a speed-up the next step has already been handled, so the end of the wait must not
    // start it again.
    if (!_spedUp)
        SetupNextStep();
}

void GetResultSlice::SpeedUp() {
    // Ignores taps that come too early. With a delay of 0.5 and the overlay dismissed at 10.0, a
    // tap at 10.3 is dropped and one at 10.6 counts.
    if (Time::RealTime() - _currentTime < _speedupDelayTime)
        return;
    SetActive(_firstStepSpeedUpButton, false);
    SetupNextStep();
    _spedUp = true;
}

void GetResultSlice::SetupNextStep() {
    // The active character doubles as the mark that this step is still to come: it is switched off
    // below, so a second call returns here. The alpha must also have passed the middle of the
    // flash.
    if (_alphaColor.a <= FlashMidPoint || !_character || !_character->Owner().ActiveSelf())
        return;
    _character->Owner().SetActive(false);
    SetActive(_firstStepSpeedUpButton, false);
    SetActive(_objectFlairsGroup, true);
    // Restarts the clock, which from now on measures the delay before Close accepts a tap.
    _currentTime = Time::RealTime();
    if (_showMedal) {
        BringMedalToFront();
        SetActive(_checkMark, false);
        SetActive(_encouragementLabel, false);
        SetActive(_textGroup, true);
        SetActive(_countryGroup, true);
    } else {
        if (_medalRoot)
            _medalRoot->Owner().SetActive(false);
        SetActive(_countryGroup, false);
        SetActive(_textGroup, true);
        SetActive(_checkMark, true);
        SetActive(_encouragementLabel, true);
    }
    SetActive(_tapToCloseOverlay, true);
}

void GetResultSlice::SetMedalRotation(float value) {
    // Starts at half a turn and adds a full one over the curve: values of 0, 0.5 and 1 give 180,
    // 360 and 540 degrees, so the medal ends facing the way it began.
    _medalRotation.y = 180 + 360 * _medalRotationCurve.Evaluate(value);
    if (_medal)
        _medal->GetTransform().SetLocalEulerAngles(_medalRotation);
}

void GetResultSlice::BringMedalToFront() {
    if (!_medal || !_medalRoot)
        return;
    // Scale and rotation are set to their starting values before the tween, so no frame shows the
    // medal at an old size or angle.
    _medal->GetTransform().SetLocalScale(Vec3(0));
    SetMedalRotation(0);
    SetActive(_objectFlairsGroup, true);
    _medalRoot->Owner().SetActive(true);
    _floatTween.Kill();
    _floatTween = Tween::Progress(*this, AnimationLength, [this](float value) {
                      // The medal can be destroyed by a new PrepareShow while the tween is still
                      // running.
                      if (!_medal)
                          return;
                      _medal->GetTransform().SetLocalScale(Vec3(MedalTargetScale * value));
                      SetMedalRotation(value);
                  }).SetUnscaled();
}

void GetResultSlice::UpdateSlice() {
    Slice::UpdateSlice();
    if (!_medalRoot)
        return;
    Vec3 position = _medalRoot->LocalPosition();
    // Only the height is replaced; x and z keep their values. It is computed from the fixed offset
    // each time, so the movement cannot drift.
    position.y = MedalVerticalOffset +
                 MedalUndulateEvaluatorMultiplier * _medalUndulateCurve.Evaluate(_medalUndulationEvaluator);
    _medalRoot->SetLocalPosition(position);
    _medalUndulationEvaluator += MedalUndulateEvaluationSpeed;
    // Starts the curve over and drops the remainder: 0.98 plus a step of 0.05 gives 1.03, which
    // becomes 0.
    if (_medalUndulationEvaluator >= 1)
        _medalUndulationEvaluator = 0;
}

void GetResultSlice::Close() {
    // Only the first tap counts: later ones would show the rewards again and go back twice.
    if (_closing || Time::RealTime() - _currentTime < _dismissDelayTime)
        return;
    _closing = true;
    _floatTween.Kill();
    RewardViewSystem* views = RewardViews();
    // With nothing to show, or no system to show it, no signal would ever come back, so the slice
    // leaves at once.
    if (_pendingRewards.empty() || !views) {
        UIManager::Navigation().GoBack();
        return;
    }
    // Subscribed before the views are opened, so that the signal is not missed even if it is
    // raised during that call.
    views->OnLastRewardShown.Add(this, &GetResultSlice::HandleLastRewardShown);
    views->ShowMultipleRewardViews(_pendingRewards, RewardPlacement::TopRunResult);
}

void GetResultSlice::HandleLastRewardShown() {
    // Removes itself first; otherwise rewards shown later from elsewhere would trigger another
    // step back.
    if (RewardViewSystem* views = RewardViews())
        views->OnLastRewardShown.Remove(this, &GetResultSlice::HandleLastRewardShown);
    UIManager::Navigation().GoBack();
}

VORN_REFLECT(GetResultSlice, Slice) {
    FIELDS(_score, _weekNumber, _rankingText, _countryText, _character, _overlay, _firstStepSpeedUpButton, _textGroup,
           _tapToHighFiveText, _objectFlairsGroup, _countryGroup, _encouragementLabel, _checkMark, _medalRoot,
           _bracketVisuals, _stars, _tapToCloseOverlay, _medalRotationCurve, _medalUndulateCurve,
           _countryFlagImageLoader, _alphaColor);
    METHODS(DismissOverlay, SpeedUp, Close);
}

} // namespace VORN::Tarnox
