/*
 * Places clones of a particle emitter around a circle and keeps them in a list, through which
 * their speed is set. Showing adds a full ring each time, so callers hide the old one first if
 * they want only one.
 */
#include "meta/menus/backgrounds/BackgroundCylinderParticles.h"

#include "engine/render/effects/ParticleSystem.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/events/achievements/AchievementRewardStateInfo.h"
#include "meta/rewards/RewardSliceStateInfo.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/ModularBackgroundColorReceiver.h"

namespace VORN::Tarnox {

std::vector<Vec3> BackgroundCylinderParticles::GetPointsAlongCircle(float radius, int numPoints) const {
    std::vector<Vec3> points;
    for (int i = 0; i < numPoints; ++i) {
        // Equal steps around the full turn: four points at radius 2, unrotated, give (2, 0), (0,
        // 2), (-2, 0) and (0, -2). With no points the loop does not run, so nothing is divided by
        // zero.
        const float angle = 2 * Pi / static_cast<float>(numPoints) * static_cast<float>(i);
        points.push_back(GetTransform().Rotation() * Vec3(std::cos(angle) * radius, std::sin(angle) * radius, 0));
    }
    return points;
}

void BackgroundCylinderParticles::ShowParticles() {
    for (const Vec3& point : GetPointsAlongCircle(_cylinderRadius, _particleClones)) {
        const Ref<ParticleSystem> emitter = Instantiate(_particleTemplate, &GetTransform());
        // The points are offsets already turned by the object's rotation, so adding its position
        // is enough.
        emitter->GetTransform().SetPosition(GetTransform().Position() + point);
        _currentParticleSystems.push_back(emitter);
    }
}

void BackgroundCylinderParticles::HideParticles() {
    _currentParticleSystems.clear();
    for (const Transform* child : GetTransform().Children())
        Destroy(&child->Owner());
}

void BackgroundCylinderParticles::SetSimulationSpeed(float speed) {
    // Reaches only emitters that exist now; a ring shown later starts at its template's speed.
    for (const Ref<ParticleSystem>& emitter : _currentParticleSystems)
        emitter->SimulationSpeed = speed;
}
VORN_REFLECT(BackgroundCylinderParticles, Component) {
    FIELDS(_particleTemplate, _cylinderRadius, _particleClones);
}

} // namespace VORN::Tarnox
