#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

/// A button that would switch interstitials off; in this build it is only a button.
class InterstitialEnableToggle : public VORNButton {
private:
    VORN_REFLECTED;

    Ref<SceneObject> _toggleImage;
    Ref<SceneObject> _enableSprite;
    Ref<SceneObject> _disableSprite;
};

} // namespace VORN::Tarnox
