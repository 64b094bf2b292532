#include "foundation/common/SetActiveComponent.h"

#include "core/Reflect.h"

namespace VORN {

void SetActiveComponent::OnCreate() {
    Owner().SetActive(_isActiveOnCreate);
    SetEnabled(_isActiveOnCreate);
}

VORN_REFLECT(SetActiveComponent, Component) {
    FIELD(_isActiveOnCreate);
}

} // namespace VORN
