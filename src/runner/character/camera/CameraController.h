#pragma once

#include "engine/render/Camera.h"
#include "foundation/signals/BoolVariable.h"
#include "runner/character/camera/CameraConfig.h"
#include "runner/character/camera/CameraConfigEventWrapper.h"
#include "runner/character/camera/CameraConfigWrapper.h"
#include "runner/character/camera/CameraContext.h"
#include "runner/character/camera/CameraEffectsController.h"
#include "runner/character/camera/CameraEnvironmentModifier.h"
#include "runner/character/camera/CameraModifier.h"

namespace VORN::Tarnox {

class CharacterInfo;

/// The camera of both the home screen and the run. After `Initialize`, the run's state calls one of the two updates
/// each frame.
class CameraController final : public Component {
public:
    void Initialize(Ref<CharacterInfo> character);
    /// Stops the shake and takes the current config's field of view.
    void ResetController();

    /// Sways gently around the menu config's offset.
    void UpdateMenu();
    /// Follows the runner as the current config says.
    void UpdateGameplay();

    Ref<CameraConfig> CurrentConfig() const { return _config; }
    /// Both hold until the next landing, or until a config is switched on or off.
    void SetCameraConfig(Ref<CameraConfig> config) { _config = config; }
    void ResetCameraConfig() { _config = _defaultConfig; }

    void WorldReposition(float amount);
    /// For at least that many seconds.
    void Shake(float length) { _shakeLength = std::max(_shakeLength, length); }

    Ref<VORN::Camera> Camera() const { return _camera; }
    bool CameraEnabled() const { return _camera->Enabled(); }
    void SetCameraEnabled(bool enabled) { _camera->SetEnabled(enabled); }
    Ref<CameraEffectsController> Effects() const { return _effects; }
    Ref<CameraEnvironmentModifier> EnvironmentModifier() const { return _environmentModifier; }
    /// The parent of the tutorial's arrows.
    Ref<Transform> ArrowRoot() const { return _arrowRoot; }

    /// Their product is the rate of the menu sway on each axis, in radians a second. It always reaches one unit.
    Vec3 MenuHandheldDistance;
    Vec3 MenuHandheldSpeed;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void SelectConfig();
    Vec3 NextShakeOffset();

    Ref<VORN::Camera> _camera;
    Vec3 _focus; ///< What it looks at, from its own position.
    float _shakePower = 3;
    /// World units around the line from the camera to the runner's middle, 0 and up; what the runner has passed and
    /// that comes that near is not drawn. Too small and a sign or a coin behind the runner may cover him.
    float _sightRadius = 0;
    LayerMask _sightLayers; ///< What may be left out so; none by default.
    Ref<Transform> _sightSpared;
    Ref<CameraEffectsController> _effects;
    Ref<Transform> _arrowRoot;
    Ref<CameraEnvironmentModifier> _environmentModifier;
    Ref<CameraConfig> _defaultConfig;
    Ref<CameraConfig> _menuConfig;
    CameraConfigWrapper _flightConfigWrapper;
    std::vector<CameraConfigEventWrapper> _eventStates;
    Ref<BoolVariable> _isAlive;
    Ref<BoolVariable> _cameraGameplay; ///< While false, the camera stays where it is during a run.

    Ref<CharacterInfo> _character;
    CameraContext _context;
    Ref<CameraConfig> _config;
    std::vector<CameraConfigWrapper*> _configStates; ///< By priority.
    Vec3 _menuHandheldPhase;
    float _tiltOffset = 0;
    float _shakeLength = 0;
};

} // namespace VORN::Tarnox
