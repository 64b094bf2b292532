#include "foundation/common/SceneObjectRuntimeSetElement.h"

namespace VORN {

void SceneObjectRuntimeSetElement::OnEnable() {
    if (_runtimeSet) {
        _runtimeSet->Add(&Owner());
    }
}

void SceneObjectRuntimeSetElement::OnDisable() {
    if (_runtimeSet) {
        _runtimeSet->Remove(&Owner());
    }
}

VORN_REFLECT(SceneObjectRuntimeSetElement, Component) {
    FIELD(_runtimeSet);
}

} // namespace VORN
