#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Switches its object, and itself, on or off when it is created.
class SetActiveComponent final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;

    bool _isActiveOnCreate = true;
};

} // namespace VORN
