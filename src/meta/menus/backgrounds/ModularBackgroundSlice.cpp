/*
 * Rebuilds colour and particles from the current payload each time the slice is about to show or
 * its context changes, and turns the rays every frame. UpdateBackground first returns everything
 * to a bare state and then applies what the payload asks for, so it may run any number of times.
 * ShowRing picks one of the two rings and may leave a tween running, which the next update ends.
 */
#include "meta/menus/backgrounds/ModularBackgroundSlice.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/menus/backgrounds/ModularBackgroundStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/ModularBackgroundColorReceiver.h"

namespace VORN::Tarnox {

void ModularBackgroundSlice::PrepareShow() {
    Slice::PrepareShow();
    UpdateBackground();
}

void ModularBackgroundSlice::UpdateContext() {
    Slice::UpdateContext();
    UpdateBackground();
}

void ModularBackgroundSlice::UpdateBackground() {
    // A tween from the previous payload still holds its ring and would go on changing that ring's
    // speed.
    _speedChange.Kill();
    _regularRing->HideParticles();
    _reversedRing->HideParticles();
    const auto info = Payload<ModularBackgroundStateInfo>();
    if (_colorReceiver) {
        // First the default, which stays when the chosen schema does not exist.
        _colorReceiver->ApplySchema(ModularBackgroundStateInfo::DefaultSchemaId);
        if (info)
            _colorReceiver->ApplySchema(info->GetSchemaByContext(NavigationContext.get()));
    }
    if (info && info->DynamicBackgroundSettings && info->DynamicBackgroundSettings->ShowParticles)
        ShowRing(info->DynamicBackgroundSettings);
}

void ModularBackgroundSlice::ShowRing(const Shared<DynamicBackgroundSettings>& settings) {
    // ByContext gives the reversed ring only on an outward journey; a return, or no travel
    // payload, gives the regular one.
    const bool reversed = settings->Direction == ParticleDirection::ByContext
                              ? ModularBackgroundStateInfo::CheckReverseParticlesByContext(NavigationContext.get())
                              : settings->Direction == ParticleDirection::Reversed;
    const Ref<BackgroundCylinderParticles> ring = reversed ? _reversedRing : _regularRing;
    ring->ShowParticles();
    if (!settings->ChangeParticleSpeed)
        return;
    // Captured by value because the tween calls this long after ShowRing has returned.
    const auto setSpeed = [ring, settings](float t) {
        ring->SetSimulationSpeed(settings->ParticleSpeedChangeCurve.Evaluate(t));
    };
    _speedChange =
        Tween::Progress(*this, settings->ParticleSpeedChangeTime, setSpeed).SetEase(Ease::Linear).SetUnscaled();
}

void ModularBackgroundSlice::Update() {
    _secondsShown += Time::UnscaledDeltaTime();
    // The angle comes from the total time, not from the last angle: at -10 degrees a second, 9
    // seconds give -90. The total is not reset on show, so the rays carry on from where they
    // stood.
    _rays->SetLocalEulerAngles({0, 0, _raysRotationSpeed * _secondsShown});
    if (_secondRays)
        _secondRays->SetLocalEulerAngles({0, 0, _secondRaysRotationSpeed * _secondsShown});
}
VORN_REFLECT(ModularBackgroundSlice, Slice) {
    FIELDS(_colorReceiver, _rays, _secondRays, _raysRotationSpeed, _secondRaysRotationSpeed, _regularRing,
           _reversedRing);
}

} // namespace VORN::Tarnox
