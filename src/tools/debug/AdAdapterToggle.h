#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/VORNButton.h"

#include <string>

namespace VORN::Tarnox {

/// A button that would switch an ad adapter; in this build it is only a button.
class AdAdapterToggle : public VORNButton {
private:
    VORN_REFLECTED;

    Ref<SceneObject> _toggleImage;
    std::string _adapter;
    Ref<SceneObject> _enableSprite;
    Ref<SceneObject> _disableSprite;
};

} // namespace VORN::Tarnox
