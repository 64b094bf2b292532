#pragma once

#include "foundation/common/SystemProvider.h"

namespace VORN::Tarnox {

class CameraController;
class CameraRigController;
class CharacterInfo;

/// Finds the scene's runner and game camera. Each is null while the scene has none.
class MainCharacterSystem final : public AssetSystem {
public:
    Ref<CharacterInfo> MainCharacter();
    Ref<CameraController> MainCamera();
    Ref<CameraRigController> MainCameraRig();

private:
    Ref<CharacterInfo> _characterInfo;
    Ref<CameraController> _cameraController;
    Ref<CameraRigController> _cameraRigController;
};

} // namespace VORN::Tarnox
