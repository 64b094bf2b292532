/*
 * Turns tier progress into one global shader value, the share of tiers completed. OnEnable counts
 * it from the profile, and each milestone adds one after a delay, together with the trees and a
 * second set of particles. The flowers follow the runner on each active update.
 */
#include "runner/world/effects/ThemeEffectGreenJam.h"

#include "core/Reflect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "runner/world/ShaderConstants.h"

#include <algorithm>

namespace VORN::Tarnox {

void ThemeEffectGreenJam::Initialize(Transform& root) {
    ThemeEffectMeshShader::Initialize(root);
    Detach(_treesRoot);
    Detach(_flowersRoot);
}

void ThemeEffectGreenJam::OnEnable() {
    ThemeEffectMeshShader::OnEnable();
    const Shared<ProfileModel> profile = AppManagers::Profiles().Current;
    // A null profile takes the same path as a profile without the challenge.
    if (const auto challenge = profile ? profile->Challenge->ChallengeInstances.ValueOr(_challengeId) : nullptr) {
        _totalTiers = static_cast<int>(challenge->RewardTiers.size());
        // Tiers that are not locked count as completed: of 8 tiers with 6 locked, 2 are completed
        // and the ratio is 0.25.
        _completedTiers =
            _totalTiers - static_cast<int>(std::ranges::count_if(challenge->RewardTiers, &RewardTierData::IsLocked));
    } else {
        // Without its challenge the world starts grey again, whatever an earlier tour had grown.
        _totalTiers = TiersWithoutChallenge;
        _completedTiers = 0;
    }
    ShowProgress();
}

void ThemeEffectGreenJam::OnUpdateActiveEffect() {
    ThemeEffectMeshShader::OnUpdateActiveEffect();
    // The factor 0 for y keeps the flowers at height 0 while the runner jumps.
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
    // One segment size ahead of where the runner is after the wait, not of where he reached the
    // milestone.
    _treesRoot->SetPosition({0, 0, RunnerPosition().z + SegmentSize()});
    std::ranges::for_each(_delayedParticles, &ParticleSystem::Restart);
    ++_completedTiers;
    ShowProgress();
}

void ThemeEffectGreenJam::ShowProgress() const {
    // A challenge with no tiers gives 0, which avoids a division by zero.
    const float progress = _totalTiers > 0 ? static_cast<float>(_completedTiers) / static_cast<float>(_totalTiers) : 0;
    Globals().SetFloat(ShaderConstants::_AlternateColorRatio, progress);
}

VORN_REFLECT(ThemeEffectGreenJam, ThemeEffectMeshShader) {
    FIELDS(_treesRoot, _flowersRoot, _delayTime, _particles, _delayedParticles);
}

} // namespace VORN::Tarnox
