/*
 * Builds the backdrop behind other views from the navigation payloads: a colour schema, an
 * optional ring of particles and rays that keep turning. A ModularBackgroundContext packs its
 * settings into a state info, and the slice reads that payload on each show and context change.
 * UpdateBackground then clears what was there, applies the schema and hands over to ShowRing,
 * which picks one of two rings and may run a tween on its speed. Update turns the rays
 * independently of all this.
 */
#include "meta/menus/backgrounds/ModularBackground.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/ChallengeStateInfos.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/ColorReceivers.h"

namespace VORN::Tarnox {

namespace {

// One of three payloads is enough: a result in one of the listed brackets, an achievement at
// exactly tier 3, or a reward that is a character or a board. Each may be absent and is tested
// before it is read.
bool CarriesEpicPrize(const NavigationContext& context) {
    constexpr std::array EpicBrackets = {"diamond", "champion", "champion2", "superchampion"};
    constexpr int HighestTier = 3;
    const auto result = context.TryGet<GetResultStateInfo>();
    const auto achievement = context.TryGet<AchievementRewardStateInfo>();
    const auto reward = context.TryGet<RewardSliceStateInfo>();
    return (result && std::ranges::find(EpicBrackets, result->Result.BracketId) != EpicBrackets.end()) ||
           (achievement && achievement->CurrentTier == HighestTier) ||
           (reward && reward->RewardData && (reward->RewardData->IsCharacter() || reward->RewardData->IsBoard()));
}

} // namespace

std::vector<Vec3> BackgroundCylinderParticles::GetPointsAlongCircle(float radius, int numPoints) const {
    std::vector<Vec3> points;
    for (int i = 0; i < numPoints; ++i) {
        // Eight points, for example, lie 45 degrees apart, starting at angle 0. A count of zero or
        // less returns an empty list without reaching the division.
        const float angle = 2 * Pi / static_cast<float>(numPoints) * static_cast<float>(i);
        points.push_back(GetTransform().Rotation() * Vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0));
    }
    return points;
}

void BackgroundCylinderParticles::ShowParticles() {
    for (const Vec3& point : GetPointsAlongCircle(_cylinderRadius, _particleClones)) {
        const Ref<ParticleSystem> emitter = Instantiate(_particleTemplate, &GetTransform());
        // Set as a position in the world, since the offset already carries the parent's rotation.
        emitter->GetTransform().SetPosition(GetTransform().Position() + point);
        _currentParticleSystems.push_back(emitter);
    }
}

void BackgroundCylinderParticles::HideParticles() {
    _currentParticleSystems.clear();
    // Destroys the object's children, not just the listed emitters, so anything else placed under
    // it would go too.
    for (const Transform* child : GetTransform().Children())
        Destroy(&child->Owner());
}

void BackgroundCylinderParticles::SetSimulationSpeed(float speed) {
    for (const Ref<ParticleSystem>& emitter : _currentParticleSystems)
        emitter->SimulationSpeed = speed;
}

// The first match wins: a result in the diamond bracket gives purple_background even when the
// context also holds a journey to a challenge with its own schema. Without such matches it is
// SchemaId, and blue_background if that is empty.
std::string ModularBackgroundStateInfo::GetSchemaByContext(const NavigationContext* context) const {
    if (context && CarriesEpicPrize(*context))
        return EpicSchemaId;
    // Each step yields null when the one before it did, so a missing context, journey, challenge
    // or UI entry ends at the fallback below.
    const auto travel = context ? context->TryGet<TravelingStateInfo>() : nullptr;
    const auto challenge = travel ? travel->GetTargetChallengeOrDefault() : nullptr;
    const auto ui = challenge ? AppManagers::Challenges().GetChallengeUIData(challenge->ChallengeID) : nullptr;
    if (ui && !ui->LoadingColorSchema.empty())
        return ui->LoadingColorSchema;
    return SchemaId.empty() ? DefaultSchemaId : SchemaId;
}

// Without a context or a journey in it the answer is false, which selects the regular ring, as
// does the way back.
bool ModularBackgroundStateInfo::CheckReverseParticlesByContext(const NavigationContext* context) {
    const auto travel = context ? context->TryGet<TravelingStateInfo>() : nullptr;
    return travel && !travel->IsReturning();
}

Shared<StateInfo> ModularBackgroundContext::GetStateInfo() const {
    const auto info = New<ModularBackgroundStateInfo>();
    // The settings are handed on as a shared pointer, so the payload and this context refer to the
    // same object.
    info->DynamicBackgroundSettings = DynamicBackgroundSettings;
    info->SchemaId = BackgroundSchemaId;
    return info;
}

void ModularBackgroundSlice::PrepareShow() {
    Slice::PrepareShow();
    UpdateBackground();
}

void ModularBackgroundSlice::UpdateContext() {
    Slice::UpdateContext();
    UpdateBackground();
}

void ModularBackgroundSlice::UpdateBackground() {
    // The tween goes first, as its callback would go on setting speeds on a ring. Both rings are
    // then emptied, because ShowParticles only adds and the direction may have changed since the
    // last call.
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
    // An explicit direction overrides the context, which is asked only for ByContext.
    const bool reversed = settings->Direction == ParticleDirection::ByContext
                              ? ModularBackgroundStateInfo::CheckReverseParticlesByContext(NavigationContext.get())
                              : settings->Direction == ParticleDirection::Reversed;
    const Ref<BackgroundCylinderParticles> ring = reversed ? _reversedRing : _regularRing;
    ring->ShowParticles();
    if (!settings->ChangeParticleSpeed)
        return;
    // Ring and settings are captured by value, since the callback runs long after this method has
    // returned. The emitters must already exist, as the speed reaches only those in the ring.
    const auto setSpeed = [ring, settings](float t) {
        ring->SetSimulationSpeed(settings->ParticleSpeedChangeCurve.Evaluate(t));
    };
    // Linear progress leaves the shape of the change to the curve alone: with a time of 2 seconds,
    // the curve is read at 0.25 after half a second. Unscaled time keeps it running when game time
    // is slowed or stopped.
    _speedChange =
        Tween::Progress(*this, settings->ParticleSpeedChangeTime, setSpeed).SetEase(Ease::Linear).SetUnscaled();
}

void ModularBackgroundSlice::Update() {
    _secondsShown += Time::UnscaledDeltaTime();
    // The angle comes from the total time instead of being added up each frame: at -10 degrees a
    // second it is -90 after 9 seconds. UpdateBackground leaves the total alone, so a change of
    // context does not make the rays jump.
    _rays->SetLocalEulerAngles({0, 0, _raysRotationSpeed * _secondsShown});
    if (_secondRays)
        _secondRays->SetLocalEulerAngles({0, 0, _secondRaysRotationSpeed * _secondsShown});
}

VORN_ENUM(ParticleDirection, ByContext, Regular, Reversed);
VORN_REFLECT(BackgroundCylinderParticles, Component) {
    FIELDS(_particleTemplate, _cylinderRadius, _particleClones);
}
VORN_REFLECT(DynamicBackgroundSettings) {
    FIELDS(ShowParticles, Direction, ChangeParticleSpeed, ParticleSpeedChangeTime, ParticleSpeedChangeCurve);
}
VORN_REFLECT(ModularBackgroundContext, DefaultNavigationContextBase) {
    FIELDS(DynamicBackgroundSettings, BackgroundSchemaId);
}
VORN_REFLECT(ModularBackgroundSlice, Slice) {
    FIELDS(_colorReceiver, _rays, _secondRays, _raysRotationSpeed, _secondRaysRotationSpeed, _regularRing,
           _reversedRing);
}

} // namespace VORN::Tarnox
