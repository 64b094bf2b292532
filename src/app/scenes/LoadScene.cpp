/*
 * Passes the authored scene name to the scene manager and doesn't wait for the returned task.
 */
#include "app/scenes/LoadScene.h"

#include "app/scenes/SceneManager.h"
#include "core/Reflect.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void LoadScene::Load() {
    AppManagers::Scenes().LoadAndActivate(_sceneName);
}

VORN_REFLECT(LoadScene, Component) {
    FIELD(_sceneName);
    METHOD(Load);
}

} // namespace VORN::Tarnox
