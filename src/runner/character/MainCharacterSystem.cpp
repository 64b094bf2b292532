/*
 * Looks up the scene's character and cameras on first request and keeps what it finds for later
 * calls. WhenRunnerIsLoaded builds on that lookup to hold back a callback while the character's
 * graphics are loading.
 */
#include "runner/character/MainCharacterSystem.h"

#include "runner/character/motor/CharacterMotor.h"

#include "engine/scene/Scene.h"
#include "foundation/common/SystemProvider.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/camera/CameraController.h"
#include "runner/character/camera/CameraRigController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "ui/ThinkingOverlay.h"

namespace VORN::Tarnox {
namespace {

template <class T>
Ref<T> FindOnce(Ref<T>& cached) {
    // A failed search is not remembered, so the next call searches again. Taking the field by
    // reference lets a hit be stored in the caller.
    if (!cached) {
        cached = Scene::FindComponent<T>();
    }
    return cached;
}

} // namespace

Ref<CharacterInfo> MainCharacterSystem::MainCharacter() {
    return FindOnce(_characterInfo);
}

Ref<RunnerBody> MainCharacterSystem::Runner() {
    const Ref<CharacterInfo> character = MainCharacter();
    return character ? Ref<RunnerBody>(character->Motor()) : nullptr;
}

Ref<CameraController> MainCharacterSystem::MainCamera() {
    return FindOnce(_cameraController);
}

Ref<CameraRigController> MainCharacterSystem::MainCameraRig() {
    return FindOnce(_cameraRigController);
}

// Call it with the main character already in the scene, as the lookup's result is used without a
// test.
void WhenRunnerIsLoaded(const Trackable& waiter, Delegate<> then) {
    const Ref<CharacterGraphicsController> graphics =
        SystemProvider::Instance()->GetSystem<MainCharacterSystem>()->MainCharacter()->Graphics();
    if (graphics->LoadingStatus != AssetLoadingStatus::Loading)
        return then();

    ThinkingOverlay::Show();
    graphics->OnLoadingDone.Add(&waiter, [graphics, waiter = &waiter, then = std::move(then)] {
        // One wait answers one load: if the listener stayed, a later OnLoadingDone would hide the
        // overlay and run the callback again.
        graphics->OnLoadingDone.RemoveAll(waiter);
        ThinkingOverlay::Hide();
        then();
    });
}

VORN_REFLECT(MainCharacterSystem, RunnerLocator) {}

} // namespace VORN::Tarnox
