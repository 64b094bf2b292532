/*
 * Stays registered with the scene manager from creation to destruction, so that it can be found by
 * scene name.
 */
#include "app/scenes/SceneContext.h"

#include "app/scenes/SceneManager.h"
#include "core/Reflect.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

bool SceneContext::Activate() {
    // The exchange returns the old flag: false on the first call, true on later ones.
    if (std::exchange(_activated, true))
        return false;
    _container->SetActive(true);
    return true;
}

void SceneContext::OnCreate() {
    AppManagers::Scenes().RegisterContext(*this);
}

void SceneContext::OnDestroy() {
    AppManagers::Scenes().UnregisterContext(*this);
}

VORN_REFLECT(SceneContext, Component) {
    FIELDS(_container, _sceneName);
}

} // namespace VORN::Tarnox
