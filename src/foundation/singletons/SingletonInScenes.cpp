/*
 * The first component created takes the static slot and has the root of its hierarchy kept, not
 * merely its own object.
 */
#include "foundation/singletons/SingletonInScenes.h"

#include "core/Reflect.h"
#include "engine/scene/Scene.h"

namespace VORN {

void SingletonInScenes::OnCreate() {
    if (_instance) {
        Destroy(&Owner());
        return;
    }
    _instance = this;
    KeepAcrossScenes(GetTransform().Root().Owner());
}

VORN_REFLECT(SingletonInScenes, Component) {}

} // namespace VORN
