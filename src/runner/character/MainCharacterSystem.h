#pragma once

#include "runner/world/Runner.h"

namespace VORN::Tarnox {

class CameraController;
class CameraRigController;
class CharacterInfo;

/// Finds the scene's runner and game camera. Each is null while the scene has none.
class MainCharacterSystem final : public RunnerLocator {
public:
    Ref<CharacterInfo> MainCharacter();
    /// The main character's motor.
    Ref<RunnerBody> Runner() override;
    Ref<CameraController> MainCamera();
    Ref<CameraRigController> MainCameraRig();

private:
    Ref<CharacterInfo> _characterInfo;
    Ref<CameraController> _cameraController;
    Ref<CameraRigController> _cameraRigController;
};

/// Calls `then` once the runner's model has loaded or failed to: at once, or after a wait behind the busy overlay.
/// Nothing happens if `waiter` is gone by then.
void WhenRunnerIsLoaded(const Trackable& waiter, Delegate<> then);

} // namespace VORN::Tarnox
