#include "runner/world/effects/ThemeEffectMeshShader.h"

#include "core/Reflect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/effects/ParticleSystem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "runner/world/ShaderConstants.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

/// Far off the track, where nothing grows.
constexpr Vec4 ParkedPosition{5000, 0, 0, 0};

ShaderProperties& Globals() {
    return RenderSettings::Current().Globals;
}

} // namespace

void ThemeEffectMeshShader::Initialize(Transform& root) {
    ThemeEffectSegments::Initialize(root);
    SetGrowth(0);
}

void ThemeEffectMeshShader::Stop() {
    ThemeEffectSegments::Stop();
    Globals().SetVector(ShaderConstants::PlayerPos, ParkedPosition);
}

void ThemeEffectMeshShader::StartEffect() {
    ThemeEffectSegments::StartEffect();
    SetGrowth(0);
    _activationTweener.Kill();
    _activationTweener = Tween::Progress(*this, _spawnTime, [this](float t) { SetGrowth(t); }).SetEase(Ease::InOutSine);
}

void ThemeEffectMeshShader::OnUpdateActiveEffect() {
    ThemeEffectSegments::OnUpdateActiveEffect();
    Globals().SetVector(ShaderConstants::PlayerPos, Vec4(RunnerPosition(), 0));
}

void ThemeEffectMeshShader::SetGrowth(float t) const {
    const Vec4 radii = t * Vec4(_smoothStepStart, _smoothStepEnd, 0, 0);
    Globals().SetVector(ShaderConstants::MeshSize, _meshSmoothMultiplier * radii);
    Globals().SetVector(ShaderConstants::ColorSize, _greySmoothMultiplier * radii);
}

void ThemeEffectGreenJam::Initialize(Transform& root) {
    ThemeEffectMeshShader::Initialize(root);
    Detach(_treesRoot);
    Detach(_flowersRoot);
}

void ThemeEffectGreenJam::OnEnable() {
    ThemeEffectMeshShader::OnEnable();
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
    if (const auto challenge = profile ? profile->Challenge->ChallengeInstances.ValueOr(_challengeId) : nullptr) {
        _totalTiers = static_cast<int>(challenge->RewardTiers.size());
        _completedTiers =
            _totalTiers - static_cast<int>(std::ranges::count_if(challenge->RewardTiers, &RewardTierData::IsLocked));
    }
    ShowProgress();
}

void ThemeEffectGreenJam::OnUpdateActiveEffect() {
    ThemeEffectMeshShader::OnUpdateActiveEffect();
    _flowersRoot->SetPosition(RunnerPosition() * Vec3(1, 0, 1));
}

void ThemeEffectGreenJam::OnBoardEnabled() {
    std::ranges::for_each(_particles, &ParticleSystem::Restart);
}

void ThemeEffectGreenJam::OnMilestone() {
    std::ranges::for_each(_particles, &ParticleSystem::Restart);
    StartRoutine(CompleteTierLater());
}

Routine ThemeEffectGreenJam::CompleteTierLater() {
    co_await WaitRealSeconds{_delayTime};
    _treesRoot->SetPosition({0, 0, RunnerPosition().z + SegmentSize()});
    std::ranges::for_each(_delayedParticles, &ParticleSystem::Restart);
    ++_completedTiers;
    ShowProgress();
}

void ThemeEffectGreenJam::ShowProgress() const {
    const float progress = _totalTiers > 0 ? static_cast<float>(_completedTiers) / static_cast<float>(_totalTiers) : 0;
    Globals().SetFloat(ShaderConstants::_AlternateColorRatio, progress);
}

VORN_REFLECT(ThemeEffectMeshShader, ThemeEffectSegments) {
    FIELDS(_smoothStepStart, _smoothStepEnd, _greySmoothMultiplier, _meshSmoothMultiplier, _spawnTime);
}
VORN_REFLECT(ThemeEffectGreenJam, ThemeEffectMeshShader) {
    FIELDS(_treesRoot, _flowersRoot, _delayTime, _particles, _delayedParticles);
}

} // namespace VORN::Tarnox
