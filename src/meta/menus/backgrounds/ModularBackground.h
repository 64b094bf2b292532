#pragma once

#include "engine/animation/AnimationCurve.h"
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

enum class ParticleDirection { ByContext, Regular, Reversed };

struct DynamicBackgroundSettings {
    bool ShowParticles = false;
    ParticleDirection Direction = ParticleDirection::ByContext;
    bool ChangeParticleSpeed = false;
    float ParticleSpeedChangeTime = 0;       ///< Real seconds.
    AnimationCurve ParticleSpeedChangeCurve; ///< The simulation speed, from time 0 to 1.
};

struct ModularBackgroundStateInfo : StateInfo {
    static constexpr const char* DefaultSchemaId = "blue_background";
    static constexpr const char* EpicSchemaId = "purple_background";

    /// Epic for a high prize, a challenge's own on the way there, else this payload's. `context` may be null.
    std::string GetSchemaByContext(const NavigationContext* context) const;
    /// True on the way to a challenge's city.
    static bool CheckReverseParticlesByContext(const NavigationContext* context);

    Shared<Tarnox::DynamicBackgroundSettings> DynamicBackgroundSettings; ///< May be empty.
    std::string SchemaId;
};

class ModularBackgroundContext : public DefaultNavigationContextBase {
public:
    Shared<StateInfo> GetStateInfo() const override;

    Shared<Tarnox::DynamicBackgroundSettings> DynamicBackgroundSettings;
    std::string BackgroundSchemaId;
};

/// The backmost slice of reward and travel views: turning rays on a colour that the payloads choose.
class ModularBackgroundSlice : public Slice {
public:
    void PrepareShow() override;
    void UpdateContext() override;

private:
    VORN_REFLECTED;

    void Update() override;
    void UpdateBackground();
    void ShowRing(const Shared<DynamicBackgroundSettings>& settings);

    Ref<ModularBackgroundColorReceiver> _colorReceiver;
    Ref<Transform> _rays;
    Ref<Transform> _secondRays;     ///< May be unset.
    float _raysRotationSpeed = -10; ///< Degrees a second.
    float _secondRaysRotationSpeed = -10;
    Ref<BackgroundCylinderParticles> _regularRing;
    Ref<BackgroundCylinderParticles> _reversedRing;

    float _secondsShown = 0;
    Tween _speedChange;
};

} // namespace VORN::Tarnox
