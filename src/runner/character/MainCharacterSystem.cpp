#include "runner/character/MainCharacterSystem.h"

#include "engine/scene/Scene.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"

namespace VORN::Tarnox {
namespace {

template <class T>
Ref<T> FindOnce(Ref<T>& cached) {
    if (!cached) {
        cached = Scene::FindComponent<T>();
    }
    return cached;
}

} // namespace

Ref<CharacterInfo> MainCharacterSystem::MainCharacter() {
    return FindOnce(_characterInfo);
}

Ref<CameraController> MainCharacterSystem::MainCamera() {
    return FindOnce(_cameraController);
}

Ref<CameraRigController> MainCharacterSystem::MainCameraRig() {
    return FindOnce(_cameraRigController);
}

VORN_REFLECT(MainCharacterSystem, AssetSystem) {}

} // namespace VORN::Tarnox
