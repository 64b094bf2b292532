#pragma once

#include "engine/animation/Tween.h"
#include "ui/navigation/Slice.h"

namespace VORN {

class ParticleSystem;
} // namespace VORN

namespace VORN::Tarnox {

class ModularBackgroundColorReceiver;

/// Copies of one emitter, evenly on a circle in its object's xy plane. That object has no other children.
class BackgroundCylinderParticles : public Component {
public:
    /// Adds to those that are there.
    void ShowParticles();
    void HideParticles();
    void SetSimulationSpeed(float speed);
    /// Relative to its position; the first lies on its x axis.
    std::vector<Vec3> GetPointsAlongCircle(float radius, int numPoints) const;

private:
    VORN_REFLECTED;

    Ref<ParticleSystem> _particleTemplate;
    float _cylinderRadius = 1;
    int _particleClones = 1;
    std::vector<Ref<ParticleSystem>> _currentParticleSystems;
};

} // namespace VORN::Tarnox
