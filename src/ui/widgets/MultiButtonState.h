#pragma once

#include "ui/widgets/ToggleButton.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

/// One look of a `MultiStateButton`. Either control may be unset.
template <class T>
struct MultiButtonState {
    static void Describe(TypeBuilder<MultiButtonState>& type) { FIELDS(StateType, RootVisuals, Button, Toggle); }

    T StateType{};
    Ref<SceneObject> RootVisuals;
    Ref<VORNButton> Button;
    Ref<ToggleButton> Toggle;
    Delegate<> OnShow;
};

} // namespace VORN::Tarnox
