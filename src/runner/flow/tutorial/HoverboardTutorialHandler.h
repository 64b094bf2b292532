#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

/// Keeps one of two versions of the board lesson, as the game data asks.
class HoverboardTutorialHandler final : public Component {
    VORN_REFLECTED;
    void OnCreate() override;

    Ref<SceneObject> _forcedTutorialElement;
    Ref<SceneObject> _regularTutorialElement;
};

} // namespace VORN::Tarnox
