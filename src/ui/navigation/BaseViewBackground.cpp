/*
 * Stacks the background's cameras on consecutive depths and switches its root object on or off.
 */
#include "ui/navigation/BaseViewBackground.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"

namespace VORN::Tarnox {

void BaseViewBackground::ShowAtDepth(int depth) {
    // Stored before the loop counts up: from 5, three cameras get 5, 6 and 7, and Depth stays 5.
    Depth = depth;
    for (const Ref<Camera>& camera : _cameras)
        camera->Depth = static_cast<float>(depth++);
    _root->SetActive(true);
}

void BaseViewBackground::Hide() {
    Depth = -1;
    _root->SetActive(false);
}

VORN_REFLECT(BaseViewBackground, Component) {
    FIELDS(_cameras, _root);
}

} // namespace VORN::Tarnox
